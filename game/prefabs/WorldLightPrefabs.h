#pragma once
// The level's lighting and the floor bookkeeping built on it: lamps, the blackout while the
// monster shares the player's floor, the floor service's monster wiring and the staircase
// volumes that switch a floor's lights.

#include "engine/core/Scene.h"

namespace ng::Prefabs {

// A lamp ("Light") hanging at `position` (the point where it hangs, not the floor under it).
GameObject* Light(Scene& scene, Vector3 position, float range, float intensity = 1);

// The blackout set ("Blackout"): the manager, the light-switching handler and the flicker
// that runs while the monster is on the player's floor. Call after the lamps are placed
// (the handler takes the scene's lights at start either way).
GameObject* Blackout(Scene& scene);

// Points the level's FloorManager (made if missing) at the player camera and at the
// Daruro-type, Charlie and dog monster objects. Call after the player rig and the monsters
// are created.
void WireFloorManager(Scene& scene);

// A trigger box: the player walking in activates `floorToActivate` and deactivates
// `floorToDeactivate` (either may be null).
GameObject* FloorLightsToggle(Scene& scene, Vector3 centre, Vector3 size, GameObject* floorToActivate,
                              GameObject* floorToDeactivate);

} // namespace ng::Prefabs
