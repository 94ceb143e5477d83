#pragma once

namespace ng {

// Plays a part several times: a pair of footsteps, knocks on a door, a ringing phone.
struct PartRepeat {
    int count = 1;
    float interval = 0;  // seconds between starts
    float gainStep = 1;  // each repeat's loudness times this
    float pitchStep = 1; // each repeat's frequency times this
};

} // namespace ng
