#pragma once
// A point found on the navigation mesh by a sample or a ray along the surface.

#include "engine/core/Math.h"

namespace ng {

struct NavMeshHit {
    Vector3 position;
    // From the queried point (sample) or from the ray's start (ray), in metres.
    float distance = 0;
    // For a ray, the horizontal normal of the mesh edge it stopped at; up for a sample.
    Vector3 normal = Vector3::Up();
};

} // namespace ng
