#pragma once

#include "engine/core/Math.h"

#include <string>

namespace ng {

// One sound as it started, as a recording backend saw it.
struct PlayedSound {
    std::string group;
    std::string variation;
    Vector3 position;      // zero for a 2D sound
    float volume = 0;      // what was heard: the voice's gain times the master gain (0 while muted)
    double time = 0;       // game time at the start
    bool followsTransform = false;
    bool spatial = false;  // false for 2D sounds (menus, music)
    int voice = -1;        // the backend voice, for asking where it is now
};

} // namespace ng
