#pragma once
// Every monster of the game, waiting switched off at the level's spawn point, and the
// set-up that switches on the one the player chose.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <string_view>

namespace ng {
class EnemyManager;
class EnemyParent;
class MonsterCatalog;
struct MonsterRecord;
}

namespace ng::Prefabs {

// One monster object ("Enemy", layer "Enemy", inactive) as its data describes it: capsule
// body, navigation agent, animator, a body of parts posed from its gait and triggers on a
// model that leans with the slope underfoot ("Model"), the eyes ("RaycastOrigin"), the view
// through them ("EnemyCamera", switched off), the attack's overlay camera ("OverlayCamera")
// and the face point the caught player turns to ("FaceZoomPoint"), each where the data
// puts it. No brain.
GameObject* MonsterBody(Scene& scene, const MonsterRecord& record, Vector3 feet);
// The same for the shipped monster of that object name ("Enemy_Dog"); an unknown name
// stands as a plain figure, with a log line.
GameObject* MonsterBody(Scene& scene, std::string_view name, Vector3 feet);

// Wires a brain on a monster body to the body's parts: agent, animator, eyes, cameras,
// face point, and the layers its sight ray sees through.
void WireBrain(EnemyParent& brain, GameObject& monster);

// A brain of type `Brain` added to a monster body and wired to it.
template <class Brain>
Brain* AddBrain(GameObject* monster) {
    auto* brain = monster->AddComponent<Brain>();
    WireBrain(*brain, *monster);
    return brain;
}

// The brain a monster's data names ("daruro", ... see MonsterBrains.cpp) on its body;
// nullptr, with a log line, for a name no brain answers to: that monster stands still.
EnemyParent* AddBrainNamed(std::string_view brain, GameObject* monster);
// Whether a brain answers to the name.
bool HasBrain(std::string_view brain);

// Every monster of the shipped data at `spawnFeet`, each with the brain it names, and the
// monster and character set-up wired to them by the choice each stands for.
EnemyManager* Monsters(Scene& scene, Vector3 spawnFeet);
// The same from other monster data (a test's, a mod's).
EnemyManager* Monsters(Scene& scene, Vector3 spawnFeet, const MonsterCatalog& catalog);

} // namespace ng::Prefabs
