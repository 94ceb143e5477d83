#pragma once
// The Bullet side of one collider: its shape, built for the object's current scale, and
// the collision object (a btRigidBody when a Rigidbody simulates it) that stands for it in
// the world. The collider owns it; the scene it is registered with points at it.

#include "engine/core/Math.h"
#include "engine/physics/ColliderKind.h"
#include "engine/physics/bullet/Pose.h"
#include "engine/physics/bullet/PoseWatch.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

namespace ng {
class Collider;
}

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

class ColliderBody {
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

    Collider& owner;
    BulletScene* scene = nullptr; // the scene it is registered with
    int slot = -1;
    uint64_t serial = 0;          // registration order, for deterministic sorting
    uint64_t changeStamp = 0;     // the scene's change counter when it last moved or changed

    Pose pose;                    // the owner's world pose the object was placed at
    PoseWatch watch;              // the transforms behind `pose`, to notice a change cheaply
    Vector3 center;               // the collider's offset it was placed with
    Vector3 dimensions;           // the collider's size fields the shape was built from
    ShapeKey key;
    BodySetup setup;
    bool trigger = false;
    bool moving = false;          // a static collider seen moving: now a kinematic object

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshTriangles;
    std::unique_ptr<btCollisionObject> object;
    btRigidBody* rigid = nullptr; // `object` as a rigid body, when simulated
};

} // namespace ng::bullet
