#pragma once
// A route over the navigation mesh as the corners an agent walks straight between.

#include "engine/core/Math.h"

#include <cstddef>
#include <vector>

namespace ng {

enum class PathStatus {
    Complete, // reaches the requested end
    Partial,  // ends at the reachable point closest to it
    Invalid,  // no route: an end is off the mesh, or there is no mesh
};

struct NavMeshPath {
    // From the start to the end, both placed on the mesh. Kept between queries so a
    // reused path does not allocate once it has grown.
    std::vector<Vector3> corners;
    PathStatus status = PathStatus::Invalid;

    float Length() const {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }
};

} // namespace ng
