#pragma once

#include "engine/physics/Collider.h"

namespace ng {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 boxSize = Vector3::One()) : Collider(ColliderKind::Box), size(boxSize) {}

    Vector3 size; // full edge lengths in local space, before the object's scale
};

} // namespace ng
