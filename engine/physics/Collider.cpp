/*
 * Ties a collider's life to the physics scene: enabling adds it, disabling or destroying removes
 * it. Its body may be missing or have no scene, so each use checks both.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BackendAccess.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletScene.h"
#include "engine/physics/bullet/ColliderBody.h"

namespace ng {

Collider::Collider(ColliderKind kind) : shapeKind(kind) {}

Collider::~Collider() {
    // Normally OnDisable has already taken it out; this covers objects freed without hooks.
    if (body && body->scene) body->scene->Remove(*this, false);
}

// Without a physics world the collider is simply not registered, and Bounds then works from a
// temporary shape.
void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(gameObject().scene().engine())) {
        bullet::BackendAccess::Scene(*world).Add(*this);
    }
}

void Collider::OnDisable() {
    if (body && body->scene) body->scene->Remove(*this);
}

// Gives the world-space box around the shape, whether or not the collider is in a scene.
Bounds Collider::Bounds() const {
    btVector3 min, max;
    if (body && body->scene) {
        // The sync has to come before the shape and transform are read.
        body->scene->Sync(*body);
        body->object->getCollisionShape()->getAabb(body->object->getWorldTransform(), min, max);
    } else {
        // Not in a world: build the shape just for this answer.
        const bullet::Pose pose = bullet::WorldPose(transform());
        bullet::ColliderBody shapeOnly(const_cast<Collider&>(*this));
        // If no shape can be made, the answer is a box of zero size at the object's position.
        if (!shapeOnly.EnsureShape(bullet::ColliderBody::KeyOf(*this, pose.scale))) return {pose.position, {}};
        shapeOnly.shape->getAabb(shapeOnly.ShapeTransform(pose), min, max);
    }
    return ng::Bounds::FromMinMax(bullet::FromBullet(min), bullet::FromBullet(max));
}

} // namespace ng
