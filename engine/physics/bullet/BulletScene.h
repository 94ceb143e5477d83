#pragma once
// The Bullet world behind a PhysicsWorld: which colliders are in it, keeping their
// collision objects at their transforms, stepping the simulation, and the queries.
//
// Collision groups keep the simulation's pair list to what matters: only dynamic bodies
// collide with anything; static, kinematic and controller objects never pair with each
// other, and trigger volumes never pair at all (their overlaps are found separately).

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/bullet/ColliderBody.h"
#include "engine/physics/bullet/QueryFilter.h"
#include "engine/physics/bullet/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace ng {
class Collider;
class Rigidbody;
} // namespace ng

namespace ng::bullet {

class BulletScene {
public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    void Add(Collider& collider);
    // Takes the collider out at once and sends the trigger exits it causes (unless it is
    // being torn down without its hooks, when touching it further would be unsafe).
    void Remove(Collider& collider, bool sendExits = true);
    void AttachRigidbody(Rigidbody& body);
    void DetachRigidbody(Rigidbody& body);

    // Moves every collider whose transform (or shape fields) changed since it was placed.
    void SyncTransforms();
    void Sync(ColliderBody& body);
    void Simulate(float step, Vector3 gravity);

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance, const QueryFilter& filter);
    int RaycastAll(Vector3 origin, Vector3 direction, float distance, const QueryFilter& filter,
                   std::vector<RaycastHit>& out);
    // The first blocking contact of a convex shape moved by `motion` (rotation fixed).
    // Contacts the shape is moving away from do not block.
    std::optional<RaycastHit> Sweep(const btConvexShape& shape, Vector3 from, Vector3 motion, const QueryFilter& filter);
    int Overlap(btCollisionShape& shape, const btTransform& at, const QueryFilter& filter,
                std::vector<Collider*>& out);
    // The shortest push out of the deepest overlap of a convex shape, if it overlaps anything.
    std::optional<Vector3> Penetration(btConvexShape& shape, Vector3 at, const QueryFilter& filter);

    // The body of a collider registered here, else nullptr.
    ColliderBody* BodyOf(const Collider& collider) const;
    const std::vector<ColliderBody*>& Slots() const { return slots; }
    std::vector<ColliderBody*>& ScratchBodies() { return scratchBodies; }
    uint64_t ChangeCounter() const { return changeCounter; }
    btDiscreteDynamicsWorld& World() { return world; }

private:
    void Insert(ColliderBody& body);
    void Extract(ColliderBody& body);
    void Rebuild(ColliderBody& body);
    void Stamp(ColliderBody& body);
    bool WantsRebuild(const ColliderBody& body) const;
    void PrepareBodies();
    void WriteBackBodies();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<ColliderBody*> slots;      // every registered collider; nullptr where one left
    std::vector<int> freeSlots;
    std::vector<ColliderBody*> simulated;  // the ones a Rigidbody drives, in attach order
    std::vector<ColliderBody*> scratchBodies;
    TriggerTracker triggers;
    uint64_t nextSerial = 1;
    uint64_t changeCounter = 0;
    Vector3 appliedGravity;
};

} // namespace ng::bullet
