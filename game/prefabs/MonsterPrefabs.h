#pragma once
// Every monster of the game, waiting switched off at the level's spawn point, and the
// set-up that switches on the one the player chose.

#include "engine/core/Scene.h"

#include <string_view>

namespace ng {
class DaruroManager;
class EnemyManager;
}

namespace ng::Prefabs {

constexpr float MonsterEyeHeight = 1.7f;

// One monster object ("Enemy", layer "Enemy", inactive): capsule body, navigation agent,
// animator, a body of parts posed from its gait and triggers, the eyes ("RaycastOrigin"), the view through them
// ("EnemyCamera", switched off), the attack's overlay camera ("OverlayCamera") and the
// face point the caught player turns to ("FaceZoomPoint"). No brain.
GameObject* MonsterBody(Scene& scene, std::string_view name, Vector3 feet);

// The patrol-node brain on a monster body, wired to the body's parts.
DaruroManager* DaruroBrain(GameObject* monster);

// All monsters of the game at `spawnFeet`, Daruro with its brain, and the monster and
// character set-up wired to them.
EnemyManager* Monsters(Scene& scene, Vector3 spawnFeet);

} // namespace ng::Prefabs
