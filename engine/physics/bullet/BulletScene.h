#pragma once
// The Bullet world behind a PhysicsWorld: which colliders are in it, keeping their
// collision objects at their transforms, stepping the simulation, and the queries.
//
// Collision groups keep the simulation's pair list to what matters: only dynamic bodies
// collide with anything; static, kinematic and controller objects never pair with each
// other, and trigger volumes never pair at all (their overlaps are found separately, from
// the list of colliders that moved or changed since the previous step).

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
class Transform;
} // namespace ng

namespace ng::bullet {

class BulletScene {
public:
    // The broadphase group of trigger volumes.
    static constexpr int TriggerGroup = btBroadphaseProxy::SensorTrigger;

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
    // The colliders placed, moved or rebuilt since ForgetChanged, each once, in the order
    // they first changed.
    const std::vector<ColliderBody*>& Changed() const { return changed; }
    void ForgetChanged();
    btDiscreteDynamicsWorld& World() { return world; }

private:
    void Insert(ColliderBody& body);
    void Extract(ColliderBody& body);
    void Rebuild(ColliderBody& body);
    void MarkChanged(ColliderBody& body);
    bool WantsRebuild(const ColliderBody& body) const;
    // Nothing a sync looks at has changed since the body was placed: its transforms, its
    // collider's fields, its rigid body's set-up.
    static bool Resting(const ColliderBody& body);
    void PrepareBodies();
    void WriteBackBodies();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // Every registered collider, with the objects a sync reads for it, so that a sync can
    // ask for their memory a few colliders ahead of checking them.
    struct Slot {
        ColliderBody* body = nullptr; // nullptr where a collider left
        const Collider* collider = nullptr;
        const Transform* transform = nullptr;
    };

    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    std::vector<ColliderBody*> simulated;  // the ones a Rigidbody drives, in attach order
    std::vector<ColliderBody*> changed;    // see Changed()
    TriggerTracker triggers;
    uint64_t nextSerial = 1;
    Vector3 appliedGravity;
};

} // namespace ng::bullet
