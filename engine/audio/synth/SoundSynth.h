#pragma once
// Turns a recipe into samples. Everything random comes from the recipe's seed, never from
// the process's random source, so every start of the game makes the same sounds.

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SoundRecipe.h"

#include <cstddef>

namespace ng {

class SoundSynth {
public:
    // Whatever the recipe holds, no clip, part or repeat count passes SoundRecipeLimits.h.
    static AudioClip Render(const SoundRecipe& recipe);
    // Where the clip ends when the recipe leaves its length open.
    static float NaturalLength(const SoundRecipe& recipe);
    // The samples Render makes for `recipe`, known before making them.
    static size_t SampleCount(const SoundRecipe& recipe);
};

} // namespace ng
