/*
 * Sets the level up in Awake from the choices in GameSession: clips first, then the character, the
 * camera rig and last the monster itself. DeadPoint is told which third-person model stands for
 * the player and whether third-person play is on. The session's monster is only readable for a
 * short time, since ResetSessionEnemy soon overwrites it, so code that depends on the choice has
 * to read it early or keep its own copy.
 */
#include "game/monsters/EnemyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameSession.h"
#include "game/monsters/DeadPoint.h"
#include "game/monsters/EnemyParent.h"
#include "game/monsters/MonsterSoundSet.h"
#include "game/monsters/MonsterCatalog.h"

#include <string>

namespace ng {

namespace {

// Gives the source on `objects[index]` the clip `clips[clip]`; a missing object, source
// or clip is logged and skipped.
void GiveClip(const std::vector<GameObject*>& objects, size_t index, const std::vector<SoundClip>& clips, size_t clip,
              std::string_view what) {
    SoundSource* source = index < objects.size() && objects[index] ? objects[index]->GetComponent<SoundSource>() : nullptr;
    if (!source || clip >= clips.size()) {
        Log::Warning("monster set-up: no " + std::string(what) + " source " + std::to_string(index) + " or clip " +
                     std::to_string(clip) + " for " + std::string(ToString(GameSession::enemy)) + "; it stays silent");
        return;
    }
    source->clip = clips[clip];
}

} // namespace

void EnemyManager::SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The found monster is kept while its handle holds; an empty handle brings a new search on the
// next call. With the Double's two monsters the answer is whichever one the search returns.
EnemyParent* EnemyManager::CurrentEnemy() {
    if (!currentMonster) currentMonster = Handle<EnemyParent>(FindObjectOfType<EnemyParent>());
    return currentMonster.Get();
}

// Gives the field rather than its content, so MonsterObject can read and SetMonsterObject can
// write through the same table: for Dog, `this->*slot` is the `dog` field. A null result sends
// both to moreMonsters.
GameObject* EnemyManager::*EnemyManager::Slot(Enemy enemy) {
    switch (enemy) {
    case Enemy::Daruro: return &EnemyManager::daruro;
    case Enemy::Charlie: return &EnemyManager::charlie;
    case Enemy::Dog: return &EnemyManager::dog;
    case Enemy::sceleton: return &EnemyManager::sceleton;
    case Enemy::Witch: return &EnemyManager::witch;
    case Enemy::Sorcerer: return &EnemyManager::Sorcerer;
    case Enemy::GhostW: return &EnemyManager::Ghostw;
    case Enemy::Scarecrow: return &EnemyManager::Scarecrow;
    case Enemy::Scorpion: return &EnemyManager::Scorpion;
    case Enemy::Demon: return &EnemyManager::Demon;
    case Enemy::Rat: return &EnemyManager::Rat;
    case Enemy::Freak: return &EnemyManager::Freak;
    case Enemy::Eye: return &EnemyManager::Eye;
    default: return nullptr; // the choices without a monster of their own, and later monsters
    }
}

GameObject* EnemyManager::MonsterObject(Enemy enemy) const {
    // These choices are settled before the slots: Custom and Double borrow Daruro's object, and
    // the sandbox has none.
    switch (enemy) {
    case Enemy::Custom:
    case Enemy::Double: return daruro;
    case Enemy::Sandbox: return nullptr;
    default: break;
    }
    if (const auto slot = Slot(enemy)) return this->*slot;
    for (const auto& [other, monster] : moreMonsters) {
        if (other == enemy) return monster;
    }
    return nullptr;
}

void EnemyManager::SetMonsterObject(Enemy enemy, GameObject* monster) {
    if (const auto slot = Slot(enemy)) {
        this->*slot = monster;
    } else {
        // Entries are appended and MonsterObject returns the first match, so set such a monster
        // only once.
        moreMonsters.emplace_back(enemy, monster);
    }
}

void EnemyManager::Awake() {
    SetMonsterClips();
    MonsterSoundSet::Install(GameSession::enemy, ENE2);
    ActivateCharacter();
    // The routine waits before it touches the session, so the rest of Awake still sees the chosen
    // monster.
    StartRoutine(ResetSessionEnemy());
    // Has to follow ActivateCharacter, which switches on a third-person model whatever the camera;
    // in first-person play this switches the `players` models off again.
    ApplyCameraMode();

    const Enemy chosen = GameSession::enemy;
    SetActive(MonsterObject(chosen), true);
    // MonsterObject gave Daruro for the Double, so Charlie makes the pair.
    if (chosen == Enemy::Double) SetActive(charlie, true);
}

void EnemyManager::SetMonsterClips() {
    // The custom monster, the sandbox and the double have no data of their own: no clips.
    const MonsterRecord* monster = MonsterCatalog::Shipped().Find(GameSession::enemy);
    if (!monster) return;
    const MonsterClips& clips = monster->clips;
    GiveClip(enemysound, clips.stepSource, ENE, clips.stepClip, "step");
    // One call clip goes to a whole run of sources, both ends included: firstCall 2 and lastCall 4
    // fill sources 2, 3 and 4. A monster without a call clip leaves them alone.
    if (clips.callClip) {
        for (size_t i = clips.firstCall; i <= clips.lastCall; ++i) GiveClip(enemysound2, i, ENE2, *clips.callClip, "call");
    }
}

void EnemyManager::SetVoice(const std::vector<SoundClip>& clips) {
    // Pairs by index up to the shorter list, so six clips for eight sources would leave the last
    // two sources with what they had.
    for (size_t i = 0; i < sours.size() && i < clips.size(); ++i) {
        if (sours[i]) sours[i]->clip = clips[i];
    }
}

void EnemyManager::maleaudio() { SetVoice(aud); }

void EnemyManager::ActivateCharacter() {
    DeadPoint* deadPoint = DeadPoint::Instance();
    // The same index picks the third-person model and its first-person match. An index past the
    // end of a list is skipped, which lets levels leave either list empty.
    const auto model = [&](size_t k) {
        if (k < players.size()) {
            SetActive(players[k], true);
            deadPoint->third = Handle<GameObject>(players[k]);
        }
        if (k < players2.size()) SetActive(players2[k], true);
    };
    switch (GameSession::character) {
    case charcter::male:
        SetActive(boy, true);
        if (boy) deadPoint->third = Handle<GameObject>(boy);
        maleaudio();
        break;
    case charcter::female:
        SetActive(girl, true);
        if (girl) deadPoint->third = Handle<GameObject>(girl);
        break;
    case charcter::BusinessMan:
        model(0);
        maleaudio();
        break;
    case charcter::Girl2: model(1); break;
    case charcter::Prisoner:
        model(2);
        maleaudio();
        break;
    case charcter::Rebel:
        model(3);
        maleaudio();
        break;
    case charcter::Soldier_Gas:
        model(4);
        SetVoice(soldier);
        break;
    case charcter::Knight:
        model(5);
        SetVoice(knight);
        break;
    case charcter::Warrior:
        model(6);
        SetVoice(woriar);
        break;
    case charcter::Witchcraft:
        model(7);
        SetVoice(craft);
        break;
    case charcter::catgirl:
        model(8);
        SetVoice(cat);
        break;
    case charcter::soon: break;
    }
}

void EnemyManager::ApplyCameraMode() {
    if (GameSession::cameraMode == cam::third) {
        DeadPoint::Instance()->thirdperson = true;
        SetActive(Mainplayers, false);
    } else {
        for (GameObject* model : players) SetActive(model, false);
        SetActive(Mainplayers, true);
    }
}

Routine EnemyManager::ResetSessionEnemy() {
    // The wait lets others read the choice in their Start first: EnemyParent needs it for the
    // speeds, EnemyCameraSettings to recognise the Double.
    co_await WaitForSeconds(SessionResetDelay);
    // From here on every rule of this level and the results after it reads Daruro,
    // whichever monster was chosen; the menu sets the choice again for the next level.
    GameSession::enemy = Enemy::Daruro;
    ApplyCameraMode();
    if (GameSession::cameraMode == cam::fps) {
        // The girl and the boy have fields of their own, which ApplyCameraMode does not touch, so
        // first-person play has to switch them off here.
        SetActive(girl, false);
        SetActive(boy, false);
    }
}

void EnemyManager::Update() {
    // Entry 1 belongs to Girl2. When the search finds nothing the old entry stays, and the next
    // frame tries again.
    if (players2.size() > 1) {
        // The second first-person model is swapped by the character kit under this name.
        if (!players2[1] || !players2[1]->activeInHierarchy()) {
            if (GameObject* current = GameObject::Find("1-Girl_01_h")) players2[1] = current;
        }
    }
}

} // namespace ng
