#pragma once
// Doors as the level needs them: a root with the trigger volume that opens the door when
// the player walks up, a collider that blocks the doorway while the door is shut
// ("DoorCollider"), and the leaf on its hinge ("DoorMesh"). Monster doors carry a second
// trigger ("DoorTrigger") that reports monsters passing; the exit is a tappable panel.
// None of it is in the navigation mesh, so monsters walk through doorways.

#include "engine/core/Scene.h"

namespace ng::Prefabs {

// A double door has two leaves, each half the doorway, swinging the same way.
enum class DoorKind { Plain, Monster, Slamming, Double };

// Where a door stands: the middle of the doorway on the floor, and whether its leaf runs
// along X (the passage along Z) or along Z.
struct DoorPlace {
    Vector3 centre;
    bool spansX = true;
};

struct DoorSize {
    float width = 1;   // the doorway, metres
    float height = 2.6f;
};

GameObject* Door(Scene& scene, DoorPlace place, DoorKind kind, DoorSize size);
GameObject* ExitDoor(Scene& scene, DoorPlace place, DoorSize size);

} // namespace ng::Prefabs
