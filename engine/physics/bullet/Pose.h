#pragma once
// An object's world position, rotation and scale, as the physics world last saw it.

#include "engine/core/Math.h"

namespace ng {
class Transform;
}

namespace ng::bullet {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    // Exact comparison on purpose: any change at all means the collider moved.
    bool operator==(const Pose&) const = default;
};

// One walk up the parent chain for all three values (the transform's own accessors walk
// it once each). Runs for every collider before every query, so it stays lean.
Pose WorldPose(const Transform& transform);

} // namespace ng::bullet
