#pragma once
// Things that move about the level without a monster's brain, and the old mirrors that
// throw the player elsewhere in the house.

#include "engine/core/Scene.h"

#include <vector>

namespace ng::Prefabs {

// A rat ("Rat") that patrols `nodes` for as long as the level runs; no collider, so it
// never blocks the player, a door or a monster's sight.
GameObject* Rat(Scene& scene, Vector3 feet, std::vector<GameObject*> nodes);

// An old mirror ("Teleport") standing on `feet`, facing `yawDegrees`, whose glass is the
// trigger, and its gate ("MansionPortal") at `gate`, where a mirror throws the player.
GameObject* TeleportMirror(Scene& scene, Vector3 feet, float yawDegrees, Vector3 gate);

} // namespace ng::Prefabs
