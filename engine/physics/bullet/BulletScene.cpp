#include "engine/physics/bullet/BulletScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BackendAccess.h"
#include "engine/physics/bullet/BulletMath.h"

#include <algorithm>
#include <cmath>

namespace ng::bullet {

namespace {

constexpr int DynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int StaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int KinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int CharacterGroup = btBroadphaseProxy::CharacterFilter;
constexpr int SolidGroups = DynamicGroup | StaticGroup | KinematicGroup | CharacterGroup;

bool CanSimulate(const Collider& collider) {
    return collider.kind() != ColliderKind::Mesh && collider.kind() != ColliderKind::Controller;
}

BodySetup SetupOf(const Rigidbody& body) {
    return {body.isKinematic ? 0.0f : std::max(body.mass, 1e-4f), body.isKinematic, body.freezeRotation};
}

// A per-second slow-down as Bullet's damping (the fraction of velocity lost per second).
btScalar DampingOf(float drag) { return 1.0f - std::exp(-std::max(drag, 0.0f)); }

bool WantsTrigger(const Collider& collider) { return collider.isTrigger && collider.kind() != ColliderKind::Controller; }

// Asks for the cache lines holding `bytes` bytes from `at`, ahead of their use. Inlined
// on purpose: GCC takes a function that only prefetches for one without effect and drops
// the calls to it.
[[gnu::always_inline]] inline void PrefetchBytes(const void* at, size_t bytes) {
    constexpr uintptr_t Line = 64;
    const uintptr_t first = reinterpret_cast<uintptr_t>(at) & ~(Line - 1);
    const uintptr_t last = reinterpret_cast<uintptr_t>(at) + bytes - 1;
    for (uintptr_t line = first; line <= last; line += Line) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Fast small bodies (thrown meat) would tunnel through thin walls without a swept test.
void EnableSweptMotion(btRigidBody& rigid, const btCollisionShape& shape) {
    btVector3 min, max;
    btTransform identity;
    identity.setIdentity();
    shape.getAabb(identity, min, max);
    const btVector3 half = (max - min) * 0.5f;
    const btScalar smallest = std::min({half.x(), half.y(), half.z()});
    rigid.setCcdMotionThreshold(smallest);
    rigid.setCcdSweptSphereRadius(smallest * 0.9f);
}

} // namespace

BulletScene::BulletScene() {
    world.setGravity(btVector3(0, 0, 0)); // each body gets its own, so useGravity is per body
    world.setForceUpdateAllAabbs(false);  // static objects get their boxes updated when they move
}

BulletScene::~BulletScene() {
    triggers.Clear();
    ForgetChanged();
    for (const Slot& entry : slots) {
        ColliderBody* body = entry.body;
        if (!body) continue;
        Extract(*body);
        Rigidbody*& linked = BackendAccess::LinkedRigidbody(body->owner);
        if (linked) BackendAccess::LinkedCollider(*linked) = nullptr;
        linked = nullptr;
        body->scene = nullptr;
        body->slot = -1;
    }
}

ColliderBody* BulletScene::BodyOf(const Collider& collider) const {
    ColliderBody* body = BackendAccess::BodyOf(collider);
    return body && body->scene == this ? body : nullptr;
}

void BulletScene::MarkChanged(ColliderBody& body) {
    if (body.changed) return;
    body.changed = true;
    changed.push_back(&body);
}

void BulletScene::ForgetChanged() {
    for (ColliderBody* body : changed) body->changed = false;
    changed.clear();
}

void BulletScene::Add(Collider& collider) {
    auto& owned = BackendAccess::Body(collider);
    if (!owned) owned = std::make_unique<ColliderBody>(collider);
    ColliderBody& body = *owned;
    if (body.scene) return;
    body.pose = WorldPose(collider.transform());
    body.watch.Remember(collider.gameObject());
    body.center = collider.center;
    body.dimensions = ColliderBody::DimensionsOf(collider);
    if (!body.EnsureShape(ColliderBody::KeyOf(collider, body.pose.scale))) {
        Log::Warning("the mesh collider of \"" + collider.gameObject().name() + "\" has no triangles");
        return;
    }
    if (freeSlots.empty()) {
        body.slot = static_cast<int>(slots.size());
        slots.emplace_back();
    } else {
        body.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[body.slot] = {&body, &collider, &collider.transform()};
    body.scene = this;
    body.serial = nextSerial++;
    body.moving = false;
    Rigidbody* rigidbody = collider.gameObject().GetComponent<Rigidbody>();
    if (rigidbody && rigidbody->IsActiveAndEnabled() && !BackendAccess::LinkedCollider(*rigidbody) && CanSimulate(collider)) {
        BackendAccess::LinkedCollider(*rigidbody) = &collider;
        BackendAccess::LinkedRigidbody(collider) = rigidbody;
    }
    Insert(body);
}

void BulletScene::Remove(Collider& collider, bool sendExits) {
    ColliderBody* body = BodyOf(collider);
    if (!body) return;
    Extract(*body);
    if (body->changed) {
        std::erase(changed, body);
        body->changed = false;
    }
    slots[body->slot] = {};
    freeSlots.push_back(body->slot);
    body->slot = -1;
    body->scene = nullptr;
    Rigidbody*& linked = BackendAccess::LinkedRigidbody(collider);
    if (linked) BackendAccess::LinkedCollider(*linked) = nullptr;
    linked = nullptr;
    triggers.Remove(*body, sendExits); // last: its hooks may change the world again
}

void BulletScene::AttachRigidbody(Rigidbody& rigidbody) {
    if (BackendAccess::LinkedCollider(rigidbody)) return;
    const auto& components = rigidbody.gameObject().Components();
    for (const auto& component : components) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || collider->IsDestroyed() || !CanSimulate(*collider) || collider->attachedRigidbody()) continue;
        ColliderBody* body = BodyOf(*collider);
        if (!body) continue;
        BackendAccess::LinkedCollider(rigidbody) = collider;
        BackendAccess::LinkedRigidbody(*collider) = &rigidbody;
        Rebuild(*body);
        return;
    }
}

void BulletScene::DetachRigidbody(Rigidbody& rigidbody) {
    Collider*& linked = BackendAccess::LinkedCollider(rigidbody);
    if (!linked) return;
    Collider& collider = *linked;
    linked = nullptr;
    BackendAccess::LinkedRigidbody(collider) = nullptr;
    if (ColliderBody* body = BodyOf(collider)) Rebuild(*body);
}

void BulletScene::Insert(ColliderBody& body) {
    Collider& collider = body.owner;
    body.trigger = WantsTrigger(collider);
    const btTransform placed = body.ShapeTransform(body.pose);
    int group = StaticGroup;
    int mask = DynamicGroup;
    if (Rigidbody* rigidbody = collider.attachedRigidbody()) {
        body.setup = SetupOf(*rigidbody);
        const bool kinematic = body.setup.kinematic;
        btVector3 inertia(0, 0, 0);
        if (!kinematic && !body.setup.freezeRotation) body.shape->calculateLocalInertia(body.setup.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(body.setup.mass, nullptr, body.shape.get(), inertia);
        info.m_startWorldTransform = placed;
        auto rigid = std::make_unique<btRigidBody>(info);
        rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Few bodies, and a resting one must notice a drawer opening under it.
        rigid->setActivationState(DISABLE_DEACTIVATION);
        if (kinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            group = KinematicGroup;
        } else {
            rigid->setLinearVelocity(ToBullet(rigidbody->velocity));
            rigid->setAngularVelocity(ToBullet(rigidbody->angularVelocity));
            EnableSweptMotion(*rigid, *body.shape);
            group = DynamicGroup;
            mask = SolidGroups;
        }
        body.rigid = rigid.get();
        body.object = std::move(rigid);
        simulated.push_back(&body);
    } else {
        body.object = std::make_unique<btCollisionObject>();
        body.object->setCollisionShape(body.shape.get());
        body.object->setWorldTransform(placed);
        const bool controller = collider.kind() == ColliderKind::Controller;
        body.object->setCollisionFlags(body.moving || controller ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                                 : btCollisionObject::CF_STATIC_OBJECT);
        body.object->setActivationState(ISLAND_SLEEPING);
        if (controller) group = CharacterGroup;
    }
    if (body.trigger) {
        body.object->setCollisionFlags(body.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        group = TriggerGroup;
        mask = 0;
    }
    body.object->setUserPointer(&collider);
    body.object->setUserIndex(body.slot);
    if (body.rigid) {
        world.addRigidBody(body.rigid, group, mask);
    } else {
        world.addCollisionObject(body.object.get(), group, mask);
    }
    MarkChanged(body);
}

void BulletScene::Extract(ColliderBody& body) {
    if (!body.object) return;
    world.removeCollisionObject(body.object.get());
    if (body.rigid) std::erase(simulated, &body);
    body.object.reset();
    body.rigid = nullptr;
}

void BulletScene::Rebuild(ColliderBody& body) {
    Extract(body);
    // Only a mesh can lack a shape, and its triangles never change.
    if (body.EnsureShape(ColliderBody::KeyOf(body.owner, body.pose.scale))) Insert(body);
}

bool BulletScene::WantsRebuild(const ColliderBody& body) const {
    if (WantsTrigger(body.owner) != body.trigger) return true;
    const Rigidbody* rigidbody = body.owner.attachedRigidbody();
    return rigidbody && !(SetupOf(*rigidbody) == body.setup);
}

void BulletScene::SyncTransforms() {
    // Checking a resting collider is a few compares; what costs is bringing its body, its
    // collider and its transform in from memory, three places apart. Asked for a few
    // colliders ahead, they arrive together instead of one after another. The requests
    // are only hints: if a field moves within its object, it costs speed, never results.
    constexpr size_t Ahead = 8;
    const size_t count = slots.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + Ahead < count && slots[i + Ahead].body) {
            const Slot& later = slots[i + Ahead];
            PrefetchBytes(later.body, ColliderBody::CheckedBytes);
            // The collider's own fields: the trigger flag, the centre, the shape's size after them.
            PrefetchBytes(&later.collider->isTrigger, 56);
            // The local pose, and what follows it in its object (the parent link).
            PrefetchBytes(&later.transform->localPosition, 64);
        }
        if (slots[i].body) Sync(*slots[i].body);
    }
}

bool BulletScene::Resting(const ColliderBody& body) {
    const Collider& collider = body.owner;
    // Combined with & rather than &&: the fields are rarely different, and one branch
    // costs less than a chain of them.
    const bool sameFields = SameBytes(ColliderBody::DimensionsOf(collider), body.dimensions) &
                            SameBytes(collider.center, body.center) & (WantsTrigger(collider) == body.trigger);
    if (!sameFields) return false;
    const Rigidbody* rigidbody = collider.attachedRigidbody();
    if (rigidbody && !(SetupOf(*rigidbody) == body.setup)) return false;
    return body.watch.Unchanged();
}

void BulletScene::Sync(ColliderBody& body) {
    if (Resting(body)) return;
    Collider& collider = body.owner;
    const Pose now = WorldPose(collider.transform());
    body.watch.Remember(collider.gameObject());
    body.dimensions = ColliderBody::DimensionsOf(collider);
    if (!(ColliderBody::KeyOf(collider, now.scale) == body.key) || WantsRebuild(body)) {
        body.pose = now;
        body.center = collider.center;
        Rebuild(body);
        return;
    }
    const bool moved = !(now == body.pose && collider.center == body.center);
    body.center = collider.center; // even unmoved: a centre of -0 for 0 must not look changed again
    if (!moved) return;
    body.pose = now;
    const btTransform placed = body.ShapeTransform(now);
    body.object->setWorldTransform(placed);
    if (body.rigid) {
        // A kinematic body keeps its previous pose as the interpolation start, from which
        // Bullet derives the velocity it pushes with; a dynamic body is simply placed.
        if (!body.setup.kinematic) body.rigid->setInterpolationWorldTransform(placed);
    } else if (!body.moving) {
        body.moving = true;
        const int flags = body.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
        body.object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    world.updateSingleAabb(body.object.get());
    MarkChanged(body);
}

void BulletScene::Simulate(float step, Vector3 gravity) {
    appliedGravity = gravity;
    // Pending moves land on the transforms; the sync then carries them into the world.
    for (ColliderBody* body : simulated) {
        Rigidbody& rigidbody = *body->owner.attachedRigidbody();
        auto& pending = BackendAccess::Pending(rigidbody);
        if (pending.position) rigidbody.transform().SetPosition(*pending.position);
        if (pending.rotation) rigidbody.transform().SetRotation(*pending.rotation);
        pending.position.reset();
        pending.rotation.reset();
    }
    SyncTransforms();
    PrepareBodies();
    world.stepSimulation(step, 0, step);
    WriteBackBodies();
    triggers.Update(*this);
}

void BulletScene::PrepareBodies() {
    const btVector3 zero(0, 0, 0);
    for (ColliderBody* body : simulated) {
        if (body->setup.kinematic) continue;
        Rigidbody& rigidbody = *body->owner.attachedRigidbody();
        btRigidBody& rigid = *body->rigid;
        rigid.setGravity(rigidbody.useGravity ? ToBullet(appliedGravity) : zero);
        rigid.setLinearVelocity(ToBullet(rigidbody.velocity));
        rigid.setAngularVelocity(rigidbody.freezeRotation ? zero : ToBullet(rigidbody.angularVelocity));
        rigid.setDamping(DampingOf(rigidbody.drag), DampingOf(rigidbody.angularDrag));
        auto& pending = BackendAccess::Pending(rigidbody);
        const Vector3 force = pending.force + pending.acceleration * body->setup.mass;
        if (!(force == Vector3::Zero())) rigid.applyCentralForce(ToBullet(force));
        pending.force = pending.acceleration = Vector3::Zero();
    }
}

void BulletScene::WriteBackBodies() {
    for (ColliderBody* body : simulated) {
        if (body->setup.kinematic) continue;
        Collider& collider = body->owner;
        Rigidbody& rigidbody = *collider.attachedRigidbody();
        const btTransform& placed = body->rigid->getWorldTransform();
        const Quaternion rotation = FromBullet(placed.getRotation());
        const Vector3 offset = rotation * Vector3::Scale(collider.center, body->pose.scale);
        Transform& transform = collider.transform();
        transform.SetPosition(FromBullet(placed.getOrigin()) - offset);
        transform.SetRotation(rotation);
        rigidbody.velocity = FromBullet(body->rigid->getLinearVelocity());
        rigidbody.angularVelocity = FromBullet(body->rigid->getAngularVelocity());
        // Remember what the transform now reads, so the next sync does not take it for a teleport.
        const Pose now = WorldPose(transform);
        body->watch.Remember(collider.gameObject());
        if (!(now == body->pose)) {
            body->pose = now;
            MarkChanged(*body);
        }
    }
}

} // namespace ng::bullet
