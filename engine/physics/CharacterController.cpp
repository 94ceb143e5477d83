/*
 * Runs one character move against the physics scene and stores what came of it. The last grounded
 * state is fed into the next move, so calls build on each other.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/bullet/BackendAccess.h"
#include "engine/physics/bullet/BulletScene.h"
#include "engine/physics/bullet/CharacterMotor.h"

#include <algorithm>

namespace ng {

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!IsActiveAndEnabled() || IsDestroyed()) return CollisionFlags::None;
    // A skipped move leaves the grounded state, flags and velocity as they were. With the default
    // minimum of 0 even a zero motion goes through and refreshes them.
    if (motion.SqrMagnitude() < minMoveDistance * minMoveDistance) return CollisionFlags::None;
    Transform& own = transform();
    const Vector3 before = own.Position();
    bullet::ColliderBody* body = bullet::BackendAccess::BodyOf(*this);
    if (!body || !body->scene) {
        // No physics world: nothing can block it.
        own.SetPosition(before + motion);
        grounded = false;
        lastFlags = CollisionFlags::None;
    } else {
        bullet::BulletScene& scene = *body->scene;
        scene.SyncTransforms(); // doors moved this frame must block this move
        // The motor works on the capsule's position, not the object's: the offset is added on the
        // way in and taken off the result.
        const Vector3 offset = body->ShapeOffset(body->pose);
        const Vector3 scale = body->key.scale;
        bullet::MotorShape shape;
        // The lower limit keeps a zero scale from producing a capsule without radius.
        shape.radius = std::max(radius * std::max(scale.x, scale.z), 1e-3f);
        shape.height = height * scale.y;
        shape.stepOffset = stepOffset;
        shape.slopeLimit = slopeLimit;
        shape.skinWidth = std::max(skinWidth, 1e-3f);
        bullet::QueryFilter filter;
        filter.layerMask = collisionMask;
        filter.ignore = this;
        filter.ignoreHierarchy = &gameObject();
        bullet::CharacterMotor motor(scene, filter, shape);
        const bullet::MotorResult result = motor.Move(body->pose.position + offset, motion, grounded);
        own.SetPosition(result.position - offset);
        scene.Sync(*body);
        grounded = result.grounded;
        lastFlags = result.flags;
    }
    const float frame = gameObject().scene().engine().Clock().deltaTime;
    // Measured from the distance really covered, so a blocked move reads as zero: 0.1 metres in a
    // 0.02 second frame is 5.
    lastVelocity = frame > 0 ? (own.Position() - before) / frame : Vector3::Zero();
    return lastFlags;
}

} // namespace ng
