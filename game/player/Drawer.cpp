/*
 * Supplies the base class's slide with two world positions; without an open pose both are the rest
 * position and nothing moves.
 */
#include "game/player/Drawer.h"

#include "engine/core/GameObject.h"

namespace ng {

void Drawer::Start() {
    startPosition = transform().Position();
    Furniture::Start();
}

Routine Drawer::Move(bool wasOpen) {
    GameObject* end = endTransform.Get();
    const Vector3 open = end ? end->transform().Position() : startPosition;
    return wasOpen ? Slide(open, startPosition) : Slide(startPosition, open);
}

} // namespace ng
