#pragma once

#include "engine/physics/Collider.h"

namespace ng {

// Along the object's local Y axis. `height` is the full length, end caps included; the
// radius scales with the larger of the X and Z scale, the height with the Y scale.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2.0f)
        : Collider(ColliderKind::Capsule), radius(capsuleRadius), height(capsuleHeight) {}

    float radius;
    float height;
};

} // namespace ng
