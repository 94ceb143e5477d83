#pragma once
// Every level holds all monsters and player characters, switched off. At level start this
// switches on the monster and the character of the session and the chosen camera rig.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"
#include "game/core/Enums.h"

#include <vector>

namespace ng {

class EnemyParent;

class EnemyManager : public CustomSingleton<EnemyManager> {
public:
    static constexpr float SessionResetDelay = 0.1f;

    // One object per monster, set by the prefab.
    GameObject* daruro = nullptr;
    GameObject* charlie = nullptr;
    GameObject* dog = nullptr;
    GameObject* sceleton = nullptr;
    GameObject* witch = nullptr;
    GameObject* Sorcerer = nullptr;
    GameObject* Ghostw = nullptr;
    GameObject* Scarecrow = nullptr;
    GameObject* Scorpion = nullptr;
    GameObject* Demon = nullptr;
    GameObject* Rat = nullptr;
    GameObject* Freak = nullptr;
    GameObject* Eye = nullptr;

    // Character models; levels without third-person play leave them empty.
    GameObject* girl = nullptr;
    GameObject* boy = nullptr;
    std::vector<GameObject*> players;  // third-person models
    std::vector<GameObject*> players2; // the matching first-person models
    GameObject* Mainplayers = nullptr; // the first-person rig's body
    GameObject* girl2 = nullptr;
    GameObject* boy2 = nullptr;

    // The active monster's brain, looked up on first use.
    EnemyParent* CurrentEnemy();
    // The object that stands for a monster choice (Double has two: see Awake).
    GameObject* MonsterObject(Enemy enemy) const;

    void Awake() override;
    void Update() override;

private:
    void ActivateCharacter();
    void ApplyCameraMode();
    Routine ResetSessionEnemy();
    static void SetActive(GameObject* object, bool active);

    Handle<EnemyParent> currentMonster;
};

} // namespace ng
