/*
 * Draws all its numbers from one shared generator, so after Seed the results depend on the order
 * of every draw.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace ng {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // The distribution includes both ends, hence high - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(low, high - 1)(Generator());
}

int Random::RangeInclusive(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(Generator());
}

float Random::Range(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(Generator());
}

} // namespace ng
