#pragma once
// Turns a recipe into samples. Everything random comes from the recipe's seed, never from
// the process's random source, so every start of the game makes the same sounds.

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace ng {

class SoundSynth {
public:
    // Longest clip a recipe may ask for, so a typo cannot eat the memory.
    static constexpr float MaxLength = 30.0f;

    static AudioClip Render(const SoundRecipe& recipe);
    // Where the clip ends when the recipe leaves its length open.
    static float NaturalLength(const SoundRecipe& recipe);
};

} // namespace ng
