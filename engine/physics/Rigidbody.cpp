/*
 * Collects what game code asks of a body between steps and ties the body to its engine's world.
 * Forces and target poses wait in `pending` for the next step, while impulses change `velocity` at
 * once. Enabling links the body to a collider; disabling or destroying it undoes the link.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BackendAccess.h"
#include "engine/physics/bullet/BulletScene.h"

#include <algorithm>

namespace ng {

namespace {

void Detach(Rigidbody& body, Collider* collider) {
    if (!collider) return;
    bullet::ColliderBody* backend = bullet::BackendAccess::BodyOf(*collider);
    // This also nulls the body's collider, so the destructor does nothing after OnDisable.
    if (backend && backend->scene) backend->scene->DetachRigidbody(body);
}

} // namespace

Rigidbody::~Rigidbody() { Detach(*this, collider); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force: pending.force += force; break;
    case ForceMode::Acceleration: pending.acceleration += force; break;
    case ForceMode::Impulse:
        // An impulse of 10 on a mass of 2 adds 5 m/s; the floor keeps a zero mass from dividing by
        // zero.
        if (!isKinematic) velocity += force / std::max(mass, 1e-4f);
        break;
    case ForceMode::VelocityChange:
        if (!isKinematic) velocity += force;
        break;
    }
}

void Rigidbody::MovePosition(Vector3 position) {
    if (collider) {
        pending.position = position;
    } else {
        transform().SetPosition(position); // nothing simulates it: just put it there
    }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (collider) {
        pending.rotation = rotation;
    } else {
        transform().SetRotation(rotation);
    }
}

void Rigidbody::OnEnable() {
    // Without a world yet, nothing is lost: the PhysicsWorld constructor attaches active bodies.
    if (PhysicsWorld* world = PhysicsWorld::For(gameObject().scene().engine())) {
        bullet::BackendAccess::Scene(*world).AttachRigidbody(*this);
    }
}

void Rigidbody::OnDisable() { Detach(*this, collider); }

void Rigidbody::Start() {
    if (!collider && !gameObject().GetComponent<Collider>()) {
        Log::Warning("\"" + gameObject().name() + "\" has a rigid body but no collider to simulate");
    }
}

} // namespace ng
