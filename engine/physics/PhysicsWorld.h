#pragma once
// The physics of one engine: colliders, rigid bodies, trigger volumes and character
// controllers, stepped at a fixed rate from the frame loop's physics phase, and the scene
// queries that sight, aim and interaction use.
//
// Each fixed step moves the colliders whose transforms moved, integrates the rigid
// bodies, writes the dynamic ones back to their transforms, then sends the trigger
// enters and exits of the step. Queries may run at any time and see every collider at
// its transform's current pose (see autoSyncTransforms).
//
// One world per engine; it must not outlive its engine. Colliders that already exist
// when the world is created join it.

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ng {

class Collider;

namespace bullet {
class BulletScene;
struct BackendAccess;
} // namespace bullet

class PhysicsWorld final : public FrameSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world most recently created and still alive.
    static PhysicsWorld& Current();
    static PhysicsWorld* TryCurrent();
    // The world of a given engine, if it has one.
    static PhysicsWorld* For(const Engine& engine);

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    float fixedDeltaTime = 1.0f / 60.0f;
    int maxSubSteps = 4; // a long frame runs at most this many steps; the rest is dropped
    // Queries first bring every moved collider up to date, which costs a few compares per
    // collider. Code about to cast many rays in a row may switch this off around them and
    // call SyncTransforms itself. Character controllers and steps always sync.
    bool autoSyncTransforms = true;

    Engine& engine() const { return owner; }

    // Called by the frame loop with the frame's game time.
    void Step(float deltaTime) override;
    // One fixed step of the given length, now.
    void Simulate(float step);
    // Moves every collider to its transform now. Queries do this on their own.
    void SyncTransforms();

    // The nearest collider along a ray. `direction` need not be unit length.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      uint32_t layerMask = Layers::Everything,
                                      QueryTriggers triggers = QueryTriggers::Ignore);
    // The nearest collider on the segment between two points.
    std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, uint32_t layerMask = Layers::Everything,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider along a ray (one hit each), nearest first. Replaces `out`'s contents.
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                   QueryTriggers triggers, std::vector<RaycastHit>& out);
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& out,
                   uint32_t layerMask = Layers::Everything, QueryTriggers triggers = QueryTriggers::Ignore);
    // The first collider met by a sphere swept along a ray; `distance` is how far its
    // centre travelled. Colliders the sphere already overlaps at the start are reported
    // at distance 0 when the sweep moves into them.
    std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                         uint32_t layerMask = Layers::Everything,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    // Colliders touching a sphere or an oriented box, in the order they joined the
    // world. Replace `out`'s contents and return how many there are.
    int OverlapSphere(Vector3 centre, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                      QueryTriggers triggers = QueryTriggers::Ignore);
    int OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out,
                      uint32_t layerMask = Layers::Everything, QueryTriggers triggers = QueryTriggers::Ignore);
    int OverlapBox(Vector3 centre, Vector3 halfExtents, Quaternion orientation, uint32_t layerMask,
                   std::vector<Collider*>& out, QueryTriggers triggers = QueryTriggers::Ignore);

private:
    friend struct bullet::BackendAccess;

    Engine& owner;
    std::unique_ptr<bullet::BulletScene> scene;
    double accumulator = 0;
};

// A run of queries that moves nothing between them (a look round with a ray per thing in
// view): the colliders are brought up to date once, when it begins, instead of before
// every query. Nests; the world's own setting is back when it ends.
class PhysicsQueryBatch {
public:
    explicit PhysicsQueryBatch(PhysicsWorld& physics) : world(physics), autoSync(physics.autoSyncTransforms) {
        if (autoSync) world.SyncTransforms();
        world.autoSyncTransforms = false;
    }
    ~PhysicsQueryBatch() { world.autoSyncTransforms = autoSync; }
    PhysicsQueryBatch(const PhysicsQueryBatch&) = delete;
    PhysicsQueryBatch& operator=(const PhysicsQueryBatch&) = delete;

private:
    PhysicsWorld& world;
    bool autoSync;
};

} // namespace ng
