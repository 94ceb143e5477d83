/*
 * Keeps one sound's name, clip and settings together in its group.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/VariationSettings.h"

#include <string>

namespace ng {

struct SoundVariation {
    std::string name;
    AudioClip clip;
    VariationSettings settings;
};

} // namespace ng
