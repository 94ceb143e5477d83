#pragma once

namespace ng {

// A slow sine wobble: rate in Hz; depth as a fraction (of the frequency for vibrato, of
// the loudness for tremolo).
struct Modulation {
    float rate = 0;
    float depth = 0;
};

} // namespace ng
