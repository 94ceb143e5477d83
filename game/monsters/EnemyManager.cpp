#include "game/monsters/EnemyManager.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSession.h"
#include "game/monsters/DeadPoint.h"
#include "game/monsters/EnemyParent.h"

namespace ng {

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
    // The monsters' sound clips are chosen by the audio groups each monster plays, so
    // there is nothing to hand out here.
    ActivateCharacter();
    StartRoutine(ResetSessionEnemy());
    ApplyCameraMode();

    const Enemy chosen = GameSession::enemy;
    SetActive(MonsterObject(chosen), true);
    if (chosen == Enemy::Double) SetActive(charlie, true);
}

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
        break;
    case charcter::female:
        SetActive(girl, true);
        if (girl) deadPoint->third = Handle<GameObject>(girl);
        break;
    case charcter::BusinessMan: model(0); break;
    case charcter::Girl2: model(1); break;
    case charcter::Prisoner: model(2); break;
    case charcter::Rebel: model(3); break;
    case charcter::Soldier_Gas: model(4); break;
    case charcter::Knight: model(5); break;
    case charcter::Warrior: model(6); break;
    case charcter::Witchcraft: model(7); break;
    case charcter::catgirl: model(8); break;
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
