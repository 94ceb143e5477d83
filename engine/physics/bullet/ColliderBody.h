#pragma once
// The Bullet side of one collider: its shape, built for the object's current scale, and
// the collision object (a btRigidBody when a Rigidbody simulates it) that stands for it in
// the world. The collider owns it; the scene it is registered with points at it.

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderKind.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/bullet/Pose.h"
#include "engine/physics/bullet/PoseWatch.h"

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ng::bullet {

class BulletScene;

// What a shape was built from; a different key means the shape must be rebuilt.
struct ShapeKey {
    ColliderKind kind = ColliderKind::Box;
    Vector3 dimensions;
    Vector3 scale;
    bool operator==(const ShapeKey&) const = default;
};

// How a simulated body was set up; a change rebuilds it.
struct BodySetup {
    float mass = 0;
    bool kinematic = false;
    bool freezeRotation = false;
    bool operator==(const BodySetup&) const = default;
};

// Aligned to a cache line, so that what a sync checks takes the fewest lines.
class alignas(64) ColliderBody {
public:
    explicit ColliderBody(Collider& collider) : owner(collider) {}
    ~ColliderBody();
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    static ShapeKey KeyOf(const Collider& collider, Vector3 scale);
    // The collider's own size fields, as written (the key's dimensions before any cleanup).
    static Vector3 DimensionsOf(const Collider& collider);
    // (Re)builds the shape when the key changed. False when the collider has no usable
    // shape (a mesh without triangles).
    bool EnsureShape(const ShapeKey& wanted);
    // Where the shape sits in the world for a pose of the owner's transform.
    btTransform ShapeTransform(const Pose& objectPose) const;
    Vector3 ShapeOffset(const Pose& objectPose) const;

    // What every sync compares comes first: checking a resting collider reads only the
    // first CheckedBytes of this body.
    Collider& owner;
    Vector3 center;               // the collider's offset it was placed with
    Vector3 dimensions;           // the collider's size fields the shape was built from
    bool trigger = false;         // placed as a trigger volume
    PoseWatch watch;              // the transforms behind `pose`, to notice a change cheaply
    // The two cache lines that hold the fields above up to the watch's first link.
    static constexpr size_t CheckedBytes = 128;

    BulletScene* scene = nullptr; // the scene it is registered with
    int slot = -1;
    uint64_t serial = 0;          // registration order, for deterministic sorting
    bool changed = false;         // in the scene's list of colliders changed since the last step

    Pose pose;                    // the owner's world pose the object was placed at
    ShapeKey key;
    BodySetup setup;
    bool moving = false;          // a static collider seen moving: now a kinematic object

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshTriangles;
    std::unique_ptr<btCollisionObject> object;
    btRigidBody* rigid = nullptr; // `object` as a rigid body, when simulated
};

// Inline: every sync asks this of every collider.
inline Vector3 ColliderBody::DimensionsOf(const Collider& collider) {
    switch (collider.kind()) {
    case ColliderKind::Box: return static_cast<const BoxCollider&>(collider).size;
    case ColliderKind::Sphere: return {static_cast<const SphereCollider&>(collider).radius, 0, 0};
    case ColliderKind::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        return {capsule.radius, capsule.height, 0};
    }
    case ColliderKind::Controller: {
        const auto& controller = static_cast<const CharacterController&>(collider);
        return {controller.radius, controller.height, 0};
    }
    case ColliderKind::Mesh: break; // the triangles never change after construction
    }
    return {};
}

} // namespace ng::bullet
