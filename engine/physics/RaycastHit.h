#pragma once
// What a ray or a swept shape touched first.

#include "engine/core/Math.h"

namespace ng {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 point;      // world-space contact
    Vector3 normal;     // surface normal at the contact, facing the query
    float distance = 0; // along the direction; for swept shapes, how far the centre travelled
};

} // namespace ng
