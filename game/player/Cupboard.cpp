/*
 * Supplies the base class's swing with its two end rotations, the rest one captured at start and
 * the open pose's.
 */
#include "game/player/Cupboard.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace ng {

void Cupboard::Start() {
    startRotation = transform().Rotation();
    if (!ownCollider) ownCollider = Handle<Collider>(gameObject().GetComponent<Collider>());
    Furniture::Start();
}

Routine Cupboard::Move(bool wasOpen) {
    GameObject* end = endTransform.Get();
    // Without an open pose both ends are the rest rotation, so the door stays put.
    const Quaternion open = end ? end->transform().Rotation() : startRotation;
    return wasOpen ? Swing(open, startRotation, ownCollider) : Swing(startRotation, open, ownCollider);
}

} // namespace ng
