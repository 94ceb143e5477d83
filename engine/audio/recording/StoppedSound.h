#pragma once

#include <string>

namespace ng {

// A sound cut off before its end (not one that simply finished).
struct StoppedSound {
    std::string group;
    std::string variation;
    double time = 0;
    int voice = -1;
};

} // namespace ng
