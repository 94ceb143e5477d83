#pragma once
// Every level holds all monsters and player characters, switched off. At level start this
// gives the monster's sound sources the clips of the chosen monster and the player's voice
// the clips of the chosen character, and switches on the monster and the character of the
// session and the chosen camera rig.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"
#include "game/core/Enums.h"
#include "game/monsters/SoundSource.h"

#include <utility>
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

    // The player's voice: eight sources, and the clip sets of eight the characters use.
    // A character whose row leaves the voice unchanged keeps the clips the sources came with.
    std::vector<SoundSource*> sours;
    std::vector<SoundClip> aud; // male
    std::vector<SoundClip> soldier;
    std::vector<SoundClip> knight;
    std::vector<SoundClip> woriar;
    std::vector<SoundClip> craft;
    std::vector<SoundClip> cat;

    // The monster's sounds: objects with a sound source each, and the clips handed to them
    // by the chosen monster (its "clips" in MonsterCatalog).
    std::vector<GameObject*> enemysound;
    std::vector<GameObject*> enemysound2;
    std::vector<SoundClip> ENE;
    std::vector<SoundClip> ENE2;

    // The active monster's brain, looked up on first use.
    EnemyParent* CurrentEnemy();
    // The object that stands for a monster choice (Double has two: see Awake).
    GameObject* MonsterObject(Enemy enemy) const;
    // Puts the object of a monster of its own into its slot (the prefab does, by the data's
    // `Enemy` value); a monster the slots above do not name is kept beside them.
    void SetMonsterObject(Enemy enemy, GameObject* monster);
    // Puts aud[0..7] into sours[0..7].
    void maleaudio();

    void Awake() override;
    void Update() override;

private:
    void SetMonsterClips();
    void SetVoice(const std::vector<SoundClip>& clips);
    void ActivateCharacter();
    void ApplyCameraMode();
    Routine ResetSessionEnemy();
    static void SetActive(GameObject* object, bool active);
    // The named slot of a monster of its own; none for the choices without one.
    static GameObject* EnemyManager::*Slot(Enemy enemy);

    Handle<EnemyParent> currentMonster;
    std::vector<std::pair<Enemy, GameObject*>> moreMonsters; // monsters without a slot of their own
};

} // namespace ng
