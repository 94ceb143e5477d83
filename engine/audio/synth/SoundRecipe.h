#pragma once

#include "engine/audio/synth/Echo.h"
#include "engine/audio/synth/SoundPart.h"

#include <cstdint>
#include <vector>

namespace ng {

// How to make one clip: layered parts, then an optional echo, gain and normalisation.
struct SoundRecipe {
    int sampleRate = 22050;
    float length = 0;     // seconds; 0 ends the clip with its last part
    uint32_t seed = 1;    // the noise of every part derives from it
    float gain = 1;
    float normalize = 0;  // when above 0, the peak is scaled to this
    Echo echo;
    std::vector<SoundPart> parts;
};

} // namespace ng
