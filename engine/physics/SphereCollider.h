#pragma once

#include "engine/physics/Collider.h"

namespace ng {

// Scales with the largest axis of the object's scale, so it stays a sphere.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f) : Collider(ColliderKind::Sphere), radius(sphereRadius) {}

    float radius;
};

} // namespace ng
