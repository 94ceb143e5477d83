/*
 * Turns uneven frame times into fixed simulation steps and answers ray, sweep and overlap queries,
 * with one BulletScene doing the work of both. A query first rejects unusable input, then syncs
 * moved transforms if autoSyncTransforms is on, then passes the scene a filter made from the layer
 * mask and trigger choice. A static list of live worlds, oldest first, backs the lookups by engine
 * and by latest. The constructor enters the world there and in the engine's physics phase; the
 * destructor undoes both before the scene goes.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ng {

namespace {

// Farther than any level: keeps the far end of a query finite in floats.
constexpr float LongestQuery = 1.0e5f;

std::vector<PhysicsWorld*>& Worlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

bullet::QueryFilter Filter(uint32_t layerMask, QueryTriggers triggers) {
    bullet::QueryFilter filter;
    filter.layerMask = layerMask;
    filter.includeTriggers = triggers == QueryTriggers::Collide;
    return filter;
}

// A unit direction, or nothing for a zero vector.
std::optional<Vector3> Direction(Vector3 direction) {
    const float sqr = direction.SqrMagnitude();
    // The limit is on the squared length, so a vector up to about 1e-6 long counts as zero. The
    // negated test also turns away NaN.
    if (!(sqr > 1e-12f)) return std::nullopt;
    return direction / std::sqrt(sqr);
}

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : owner(engine), scene(std::make_unique<bullet::BulletScene>()) {
    Worlds().push_back(this);
    owner.AddSystem(FramePhase::Physics, this);
    // Whatever was built before the world existed joins it now, in scene order.
    for (Scene* existing : {&owner.ActiveScene(), &owner.PersistentScene()}) {
        // Colliders go in before bodies because AttachRigidbody links only a collider that is
        // already in the scene. Add may link an active body itself; the second pass then returns
        // early for it.
        std::vector<Collider*> colliders;
        existing->FindObjectsOfType<Collider>(colliders);
        for (Collider* collider : colliders) {
            if (collider->IsActiveAndEnabled()) scene->Add(*collider);
        }
        std::vector<Rigidbody*> bodies;
        existing->FindObjectsOfType<Rigidbody>(bodies);
        for (Rigidbody* body : bodies) {
            if (body->IsActiveAndEnabled()) scene->AttachRigidbody(*body);
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    owner.RemoveSystem(this);
    std::erase(Worlds(), this);
    // The scene's destructor clears the links between colliders and rigid bodies, so those that
    // outlive the world do not reach back into it.
    scene.reset();
}

PhysicsWorld& PhysicsWorld::Current() {
    PhysicsWorld* world = TryCurrent();
    if (!world) {
        Log::Error("no physics world is running");
        std::abort();
    }
    return *world;
}

PhysicsWorld* PhysicsWorld::TryCurrent() { return Worlds().empty() ? nullptr : Worlds().back(); }

PhysicsWorld* PhysicsWorld::For(const Engine& engine) {
    auto& worlds = Worlds();
    // Searched from the newest, so the later world wins if an engine has two.
    for (auto it = worlds.rbegin(); it != worlds.rend(); ++it) {
        if (&(*it)->owner == &engine) return *it;
    }
    return nullptr;
}

void PhysicsWorld::Step(float deltaTime) {
    // Zero, negative and NaN times leave the accumulator as it was.
    if (!(deltaTime > 0) || !(fixedDeltaTime > 0)) return;
    accumulator += deltaTime;
    const double step = fixedDeltaTime;
    // At least one step is allowed, so a maxSubSteps of 0 does not stop time.
    const int most = std::max(maxSubSteps, 1);
    int steps = 0;
    // The tolerance keeps frames that are whole multiples of the step (rounded to floats)
    // from running one step short now and one extra later.
    while (accumulator >= step * (1.0 - 1e-4) && steps < most) {
        // With 1/60 s steps and a limit of 4, a 0.1 s frame needs six steps: four run, and the
        // remaining 0.033 s is dropped below. A remainder shorter than one step is kept for the
        // next frame.
        scene->Simulate(fixedDeltaTime, gravity);
        // The tolerance can take this slightly below zero, which the check after the loop resets.
        accumulator -= step;
        ++steps;
    }
    // Too far behind (a hitch): drop the backlog instead of spiralling.
    if (accumulator >= step || accumulator < 0) accumulator = 0;
}

void PhysicsWorld::Simulate(float step) {
    // Leaves the accumulator alone, so time saved up by Step is still due afterwards.
    if (step > 0) scene->Simulate(step, gravity);
}

void PhysicsWorld::SyncTransforms() { scene->SyncTransforms(); }

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) {
    // With a unit direction, maxDistance is in world units: (0, 0, 10) with a maxDistance of 5
    // reaches 5 units, not 50.
    const auto unit = Direction(direction);
    if (!unit) return std::nullopt;
    if (autoSyncTransforms) scene->SyncTransforms();
    return scene->Raycast(origin, *unit, maxDistance, Filter(layerMask, triggers));
}

std::optional<RaycastHit> PhysicsWorld::Linecast(Vector3 from, Vector3 to, uint32_t layerMask, QueryTriggers triggers) {
    // Two points that coincide give a zero direction, hence no hit, even inside a collider.
    return Raycast(from, to - from, Vector3::Distance(from, to), layerMask, triggers);
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                             QueryTriggers triggers, std::vector<RaycastHit>& out) {
    const auto unit = Direction(direction);
    if (!unit) {
        // Cleared on this path too, so a reused vector never shows the hits of an earlier query.
        out.clear();
        return 0;
    }
    if (autoSyncTransforms) scene->SyncTransforms();
    return scene->RaycastAll(origin, *unit, maxDistance, Filter(layerMask, triggers), out);
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& out,
                             uint32_t layerMask, QueryTriggers triggers) {
    return RaycastAll(origin, direction, maxDistance, layerMask, triggers, out);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                   uint32_t layerMask, QueryTriggers triggers) {
    // A sphere without a positive radius is cast as a plain ray.
    if (!(radius > 0)) return Raycast(origin, direction, maxDistance, layerMask, triggers);
    const auto unit = Direction(direction);
    if (!unit || !(maxDistance > 0)) return std::nullopt;
    if (autoSyncTransforms) scene->SyncTransforms();
    const btSphereShape sphere(radius);
    // The sweep takes a whole displacement, not a direction and a length. Without the cap, an
    // infinite maxDistance times a zero component would give NaN.
    return scene->Sweep(sphere, origin, *unit * std::min(maxDistance, LongestQuery), Filter(layerMask, triggers));
}

int PhysicsWorld::OverlapSphere(Vector3 centre, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                                QueryTriggers triggers) {
    if (!(radius > 0)) {
        out.clear();
        return 0;
    }
    if (autoSyncTransforms) scene->SyncTransforms();
    btSphereShape sphere(radius);
    return scene->Overlap(sphere, bullet::ToBullet(centre, Quaternion::Identity()), Filter(layerMask, triggers), out);
}

int PhysicsWorld::OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out, uint32_t layerMask,
                                QueryTriggers triggers) {
    return OverlapSphere(centre, radius, layerMask, out, triggers);
}

int PhysicsWorld::OverlapBox(Vector3 centre, Vector3 halfExtents, Quaternion orientation, uint32_t layerMask,
                             std::vector<Collider*>& out, QueryTriggers triggers) {
    // All three must be positive: a flat box such as (1, 0, 1) finds nothing.
    if (!(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0)) {
        out.clear();
        return 0;
    }
    if (autoSyncTransforms) scene->SyncTransforms();
    btBoxShape box(bullet::ToBullet(halfExtents));
    return scene->Overlap(box, bullet::ToBullet(centre, orientation.Normalized()), Filter(layerMask, triggers), out);
}

} // namespace ng
