#pragma once
// The process-wide random source: seeded once per process from the clock, or with a fixed
// seed for tests and reproducible simulator runs.

#include <cstdint>
#include <random>

namespace ng {

class Random {
public:
    static std::mt19937& Generator();
    static void Seed(uint32_t seed);
    // Uniform integer in [low, high) (like a range over an array); low when the range is empty.
    static int Range(int low, int high);
    // Uniform integer in [low, high], both ends included.
    static int RangeInclusive(int low, int high);
    // Uniform float in [low, high].
    static float Range(float low, float high);
    static float Value() { return Range(0.0f, 1.0f); }
};

} // namespace ng
