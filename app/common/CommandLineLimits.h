#pragma once
// The ranges the command lines of both executables accept. A number outside them, or one
// that is not finite, is refused with the option's name and its range.

#include <cstdint>

namespace ng::CommandLineLimits {

// The fixed frame time of a headless run, in seconds: from a tenth of a millisecond to one
// second (physics and routines are stepped once per frame; longer frames tunnel).
constexpr double MinStep = 0.0001;
constexpr double MaxStep = 1.0;

// Game seconds a headless run may last at most: one day.
constexpr double MaxSeconds = 86400.0;

// Frames either executable may be told to run.
constexpr int64_t MaxFrames = 100'000'000;

// Seeds are 32-bit, as the random source takes them.
constexpr int64_t MaxSeed = UINT32_MAX;

// A window's side, and a point in it, in points (what a GL texture may hold at most).
constexpr int MaxWindowSide = 16384;

} // namespace ng::CommandLineLimits
