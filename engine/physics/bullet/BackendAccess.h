#pragma once
// The backend's way into the private state the public physics types keep for it.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace ng::bullet {

struct BackendAccess {
    static std::unique_ptr<ColliderBody>& Body(Collider& collider) { return collider.body; }
    static ColliderBody* BodyOf(const Collider& collider) { return collider.body.get(); }
    static Rigidbody*& LinkedRigidbody(Collider& collider) { return collider.rigidbody; }
    static Collider*& LinkedCollider(Rigidbody& body) { return body.collider; }
    static Rigidbody::Pending& Pending(Rigidbody& body) { return body.pending; }
    static BulletScene& Scene(PhysicsWorld& world) { return *world.scene; }
};

} // namespace ng::bullet
