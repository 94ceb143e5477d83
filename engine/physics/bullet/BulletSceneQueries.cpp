// The scene queries of BulletScene: rays, sweeps and overlaps, each filtered by layer,
// trigger flag and the colliders to ignore, all without allocating.

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletScene.h"

#include <algorithm>

namespace ng::bullet {

namespace {

// Past this a ray's far end loses all precision in floats.
constexpr float LongestQuery = 1.0e5f;
// Contacts this close to parallel to a sweep's motion do not block it: sliding along a
// floor must not catch on the floor.
constexpr float GrazingCosine = 1.0e-4f;

// For an object in a collision world, Bullet keeps the collision object itself in the proxy's
// client pointer, so the cast gets from a broadphase candidate to something QueryFilter can judge.
const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// The cast is unchecked: it relies on objects in this world carrying their Collider as user
// pointer.
Collider* ColliderOf(const btCollisionObject* object) { return static_cast<Collider*>(object->getUserPointer()); }

// Depending on the shape, Bullet reports a hit normal either in world space or in the object's own
// space. A direction needs only the rotation, so the origin of the transform is left out.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
    return inWorld ? normal : object->getWorldTransform().getBasis() * normal;
}

// The collider is dereferenced, so the object must have one. A zero normal is passed on as zero,
// since normalizing it would divide by zero.
RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, btVector3 normal, float distance) {
    Collider* collider = ColliderOf(object);
    if (normal.length2() > 0) normal.normalize();
    return {collider, &collider->gameObject(), FromBullet(point), FromBullet(normal), distance};
}

struct NearestRay final : btCollisionWorld::RayResultCallback {
    explicit NearestRay(const QueryFilter& f) : filter(f) {}
    // Replaces Bullet's own group and mask test, so the collision groups that limit the
    // simulation's pairs do not decide what a query finds.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ObjectOf(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        // No comparison with the earlier hit is needed: Bullet skips hits beyond
        // m_closestHitFraction, so one that arrives here is nearer and may overwrite the last.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorld);
        return result.m_hitFraction;
    }
    const QueryFilter& filter;
    btVector3 normal{0, 0, 0};
};

// One hit per collider (a mesh reports every triangle the ray crosses), kept in `out`.
struct EveryRay final : btCollisionWorld::RayResultCallback {
    EveryRay(const QueryFilter& f, std::vector<RaycastHit>& hits, btVector3 a, btVector3 b, float l)
        : filter(f), out(hits), from(a), to(b), length(l) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ObjectOf(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        const float distance = result.m_hitFraction * length;
        const Collider* collider = ColliderOf(result.m_collisionObject);
        // A linear search keeps this free of extra storage. With a length of 10, a mesh hit at
        // fraction 0.5 is stored at distance 5; a later triangle at 0.2 replaces it with distance
        // 2.
        auto same = std::find_if(out.begin(), out.end(), [collider](const RaycastHit& h) { return h.collider == collider; });
        if (same == out.end() || distance < same->distance) {
            btVector3 point;
            point.setInterpolate3(from, to, result.m_hitFraction);
            const btVector3 normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorld);
            RaycastHit hit = MakeHit(result.m_collisionObject, point, normal, distance);
            if (same == out.end()) {
                out.push_back(hit);
            } else {
                *same = hit;
            }
        }
        // The fraction is never lowered here, so it keeps its initial 1 and Bullet goes on testing
        // the ray's full length.
        return m_closestHitFraction; // keep going: we want everything along the ray
    }
    const QueryFilter& filter;
    std::vector<RaycastHit>& out;
    btVector3 from, to;
    float length;
};

struct NearestSweep final : btCollisionWorld::ConvexResultCallback {
    // The motion must have unit length, because its dot product with the contact normal is
    // compared with a cosine.
    NearestSweep(const QueryFilter& f, const btVector3& unitMotion) : filter(f), direction(unitMotion) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ObjectOf(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        const btVector3 n = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorld).normalized();
        // Sliding along (1, 0, 0) over a floor with normal (0, 1, 0) gives 0, which is above
        // -0.0001, so the floor is ignored; moving straight down gives -1 and blocks. Returning
        // the unchanged fraction leaves farther obstacles eligible.
        if (n.dot(direction) > -GrazingCosine) return m_closestHitFraction; // touching, but moving away
        m_closestHitFraction = result.m_hitFraction;
        object = result.m_hitCollisionObject;
        normal = n;
        point = result.m_hitPointLocal; // already in world space for sweeps
        return result.m_hitFraction;
    }
    const QueryFilter& filter;
    btVector3 direction;
    const btCollisionObject* object = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
};

// The collider on the far side of a contact between a probe object and the world.
const btCollisionObject* OtherSide(const btCollisionObject* probe, const btCollisionObjectWrapper* a,
                                   const btCollisionObjectWrapper* b) {
    // Bullet may hand over the pair in either order, so the probe is recognised by address.
    return a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
}

struct Touching final : btCollisionWorld::ContactResultCallback {
    Touching(const QueryFilter& f, const btCollisionObject* p, std::vector<Collider*>& found) : filter(f), probe(p), out(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ObjectOf(proxy)); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Zero distance counts as touching; only a real gap is dropped.
        if (point.getDistance() > 0) return 0;
        Collider* collider = ColliderOf(OtherSide(probe, a, b));
        // One pair can yield several contact points, and a collider must be listed once.
        if (std::find(out.begin(), out.end(), collider) == out.end()) out.push_back(collider);
        return 0;
    }
    const QueryFilter& filter;
    const btCollisionObject* probe;
    std::vector<Collider*>& out;
};

struct DeepestContact final : btCollisionWorld::ContactResultCallback {
    DeepestContact(const QueryFilter& f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ObjectOf(proxy)); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Distance is negative inside an overlap: -0.03 becomes a depth of 0.03. Separated points
        // get a negative depth and fail the next test, and of equal depths the first stays.
        const btScalar depth = -point.getDistance();
        if (depth <= depthFound) return 0;
        // The normal points from the second object towards the first.
        depthFound = depth;
        // The push must move the probe. If the probe is second and the normal is (0, -1, 0),
        // flipping it and scaling by a depth of 0.03 gives a lift of (0, 0.03, 0).
        push = (a->getCollisionObject() == probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * depth;
        return 0;
    }
    const QueryFilter& filter;
    const btCollisionObject* probe;
    btScalar depthFound = 1.0e-4f; // shallower overlaps are numerical noise
    btVector3 push{0, 0, 0};
};

} // namespace

// The direction should have unit length, as the reported distance is the hit fraction times
// `distance`: a hit at fraction 0.25 of 40 is reported at 10.
std::optional<RaycastHit> BulletScene::Raycast(Vector3 origin, Vector3 direction, float distance, const QueryFilter& filter) {
    distance = std::min(distance, LongestQuery);
    // Written as a negation so that NaN is rejected along with zero and negative distances; an
    // infinite distance has already been clamped.
    if (!(distance > 0)) return std::nullopt;
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * distance);
    NearestRay nearest(filter);
    world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    btVector3 normal = nearest.normal;
    if (normal.dot(to - from) > 0) normal = -normal; // a mesh's back face
    btVector3 point;
    point.setInterpolate3(from, to, nearest.m_closestHitFraction);
    return MakeHit(nearest.m_collisionObject, point, normal, nearest.m_closestHitFraction * distance);
}

int BulletScene::RaycastAll(Vector3 origin, Vector3 direction, float distance, const QueryFilter& filter,
                            std::vector<RaycastHit>& out) {
    // Results of an earlier call go even when the distance is rejected, while the vector's
    // capacity stays for reuse.
    out.clear();
    distance = std::min(distance, LongestQuery);
    if (!(distance > 0)) return 0;
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * distance);
    EveryRay every(filter, out, from, to, distance);
    world.rayTest(from, to, every);
    for (RaycastHit& hit : out) {
        // As in Raycast, normals are turned to face the ray's origin, here once the nearest hit
        // per collider is settled.
        if (Vector3::Dot(hit.normal, direction) > 0) hit.normal = -hit.normal;
    }
    // Hits arrive in the order Bullet visits objects, so they are sorted nearest first. Equal
    // distances fall back to the serial to keep the order repeatable; BodyOf must find each
    // collider, as its result is dereferenced.
    std::sort(out.begin(), out.end(), [this](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return BodyOf(*a.collider)->serial < BodyOf(*b.collider)->serial;
    });
    return static_cast<int>(out.size());
}

std::optional<RaycastHit> BulletScene::Sweep(const btConvexShape& shape, Vector3 from, Vector3 motion, const QueryFilter& filter) {
    const float length = motion.Magnitude();
    // Also protects the division by length below.
    if (length < 1.0e-6f) return std::nullopt;
    btTransform start;
    start.setIdentity();
    start.setOrigin(ToBullet(from));
    btTransform end = start;
    end.setOrigin(ToBullet(from + motion));
    NearestSweep nearest(filter, ToBullet(motion / length));
    world.convexSweepTest(&shape, start, end, nearest);
    // The object is set only by an accepted contact, so a sweep that met nothing but grazing ones
    // counts as unblocked.
    if (!nearest.object) return std::nullopt;
    return MakeHit(nearest.object, nearest.point, nearest.normal, nearest.m_closestHitFraction * length);
}

int BulletScene::Overlap(btCollisionShape& shape, const btTransform& at, const QueryFilter& filter,
                         std::vector<Collider*>& out) {
    out.clear();
    // The probe lives on the stack and is never added to the world, so the simulation does not see
    // it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);
    Touching touching(filter, &probe, out);
    world.contactTest(&probe, touching);
    std::sort(out.begin(), out.end(), [this](Collider* a, Collider* b) { return BodyOf(*a)->serial < BodyOf(*b)->serial; });
    return static_cast<int>(out.size());
}

// Resolves only the single deepest contact, so a shape caught in several colliders may still
// overlap after the push; CharacterMotor::Depenetrate therefore calls this repeatedly.
std::optional<Vector3> BulletScene::Penetration(btConvexShape& shape, Vector3 at, const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    btTransform placed;
    placed.setIdentity();
    placed.setOrigin(ToBullet(at));
    probe.setWorldTransform(placed);
    DeepestContact deepest(filter, &probe);
    world.contactTest(&probe, deepest);
    // The push stays exactly zero unless some contact was deeper than the starting threshold of
    // depthFound.
    if (deepest.push.length2() == 0) return std::nullopt;
    return FromBullet(deepest.push);
}

} // namespace ng::bullet
