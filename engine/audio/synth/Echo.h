#pragma once

namespace ng {

// A feedback delay over the whole clip: a corridor's slap-back, a stairwell's tail.
struct Echo {
    float delay = 0;    // seconds; 0 is off
    float feedback = 0; // each echo's loudness relative to the one before, below 1
};

} // namespace ng
