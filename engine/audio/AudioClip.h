#pragma once
// A mono sound held in memory: what the synthesiser makes and what a recording gives.

#include <vector>

namespace ng {

struct AudioClip {
    std::vector<float> samples; // mono, nominally within [-1, 1]
    int sampleRate = 22050;

    float Length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

} // namespace ng
