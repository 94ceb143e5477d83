#include "game/monsters/EnemyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameSession.h"
#include "game/monsters/DeadPoint.h"
#include "game/monsters/EnemyParent.h"

#include <optional>
#include <string>

namespace ng {

namespace {

// Which of the monster's sources take which clip: `enemysound[step]` takes ENE[stepClip],
// and `enemysound2[first..last]` take ENE2[callClip] when the monster has one.
struct MonsterClipRow {
    Enemy enemy;
    size_t step;
    size_t stepClip;
    std::optional<size_t> callClip;
    size_t first = 0, last = 0;
};

constexpr MonsterClipRow MonsterClipRows[] = {
    {Enemy::Daruro, 0, 0, std::nullopt},
    {Enemy::Charlie, 1, 1, std::nullopt},
    {Enemy::Dog, 1, 2, std::nullopt},
    {Enemy::Eye, 1, 3, 0, 5, 5},
    {Enemy::Freak, 0, 4, 1, 0, 4},
    {Enemy::GhostW, 1, 5, 2, 5, 5},
    {Enemy::Rat, 2, 6, 3, 6, 14},
    {Enemy::Scarecrow, 0, 7, 4, 0, 4},
    {Enemy::sceleton, 0, 8, 5, 0, 4},
    {Enemy::Scorpion, 0, 9, 6, 0, 4},
    {Enemy::Sorcerer, 1, 10, 7, 5, 5},
    {Enemy::Witch, 1, 11, 8, 5, 5},
    {Enemy::Demon, 1, 12, 9, 5, 5},
    // Custom, Sandbox and Double set no clips.
};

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

EnemyParent* EnemyManager::CurrentEnemy() {
    if (!currentMonster) currentMonster = Handle<EnemyParent>(FindObjectOfType<EnemyParent>());
    return currentMonster.Get();
}

GameObject* EnemyManager::MonsterObject(Enemy enemy) const {
    switch (enemy) {
    case Enemy::Daruro:
    case Enemy::Custom:
    case Enemy::Double: return daruro;
    case Enemy::Charlie: return charlie;
    case Enemy::Dog: return dog;
    case Enemy::sceleton: return sceleton;
    case Enemy::Witch: return witch;
    case Enemy::Sorcerer: return Sorcerer;
    case Enemy::GhostW: return Ghostw;
    case Enemy::Scarecrow: return Scarecrow;
    case Enemy::Scorpion: return Scorpion;
    case Enemy::Demon: return Demon;
    case Enemy::Rat: return Rat;
    case Enemy::Freak: return Freak;
    case Enemy::Eye: return Eye;
    case Enemy::Sandbox: return nullptr;
    }
    return nullptr;
}

void EnemyManager::Awake() {
    SetMonsterClips();
    ActivateCharacter();
    StartRoutine(ResetSessionEnemy());
    ApplyCameraMode();

    const Enemy chosen = GameSession::enemy;
    SetActive(MonsterObject(chosen), true);
    if (chosen == Enemy::Double) SetActive(charlie, true);
}

void EnemyManager::SetMonsterClips() {
    for (const MonsterClipRow& row : MonsterClipRows) {
        if (row.enemy != GameSession::enemy) continue;
        GiveClip(enemysound, row.step, ENE, row.stepClip, "step");
        if (row.callClip) {
            for (size_t i = row.first; i <= row.last; ++i) GiveClip(enemysound2, i, ENE2, *row.callClip, "call");
        }
        return;
    }
}

void EnemyManager::SetVoice(const std::vector<SoundClip>& clips) {
    for (size_t i = 0; i < sours.size() && i < clips.size(); ++i) {
        if (sours[i]) sours[i]->clip = clips[i];
    }
}

void EnemyManager::maleaudio() { SetVoice(aud); }

void EnemyManager::ActivateCharacter() {
    DeadPoint* deadPoint = DeadPoint::Instance();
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
    co_await WaitForSeconds(SessionResetDelay);
    // From here on every rule of this level and the results after it reads Daruro,
    // whichever monster was chosen; the menu sets the choice again for the next level.
    GameSession::enemy = Enemy::Daruro;
    ApplyCameraMode();
    if (GameSession::cameraMode == cam::fps) {
        SetActive(girl, false);
        SetActive(boy, false);
    }
}

void EnemyManager::Update() {
    if (players2.size() > 1) {
        // The second first-person model is swapped by the character kit under this name.
        if (!players2[1] || !players2[1]->activeInHierarchy()) {
            if (GameObject* current = GameObject::Find("1-Girl_01_h")) players2[1] = current;
        }
    }
}

} // namespace ng
