#pragma once
// What a navigation mesh build produced, for the level builder's log and validator.

#include <string>

namespace ng {

struct NavMeshBuildResult {
    bool ok = false;
    int polygons = 0;
    int tiles = 0;
    double buildMilliseconds = 0;
    std::string error; // empty when ok
};

} // namespace ng
