#pragma once
// Which colliders a query or a character sweep may touch.

#include "engine/core/Layers.h"

#include <cstdint>

class btCollisionObject;

namespace ng {
class Collider;
class GameObject;
}

namespace ng::bullet {

struct QueryFilter {
    uint32_t layerMask = Layers::Everything;
    bool includeTriggers = false;
    const Collider* ignore = nullptr;
    const GameObject* ignoreHierarchy = nullptr; // this object and everything under it

    // Reads the collider's layer and trigger flag now, so changes made since the last
    // physics step count.
    bool Accepts(const Collider& collider) const;
    bool Accepts(const btCollisionObject* object) const;
};

} // namespace ng::bullet
