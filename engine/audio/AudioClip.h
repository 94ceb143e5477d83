#pragma once
// A mono sound held in memory: what the synthesiser makes and what a recording gives.

#include <cstddef>
#include <vector>

namespace ng {

struct AudioClip {
    std::vector<float> samples; // mono, nominally within [-1, 1]
    int sampleRate = 22050;

    float Length() const {
        const std::size_t frames = samples.empty() ? droppedFrames : samples.size();
        return sampleRate > 0 ? static_cast<float>(frames) / static_cast<float>(sampleRate) : 0.0f;
    }
    // Lets the samples go and keeps the length, for a backend that only times its voices.
    void DropSamples() {
        if (!samples.empty()) droppedFrames = samples.size(); // dropped twice, the length stays
        std::vector<float>().swap(samples); // the memory itself, not just the count
    }

private:
    std::size_t droppedFrames = 0;
};

} // namespace ng
