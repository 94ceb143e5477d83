/*
 * Turns heights into floor numbers on a timer and posts a message when the monster starts or stops
 * sharing the player's floor. Update first refreshes the cached floors, then compares them on a
 * slower timer of its own. IsEnemyClose stands apart from both timers and measures the distance at
 * the moment of the call.
 */
#include "game/world/FloorManager.h"

#include "engine/core/Time.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"

namespace ng {

int FloorManager::GetFloor(Vector3 position) const {
    // The tests run from the lowest floor up, so floor1 must lie below floor2 or floor 1 is never
    // returned. With 2.5 and 5.5, a height of 2.4 gives 0, 2.5 gives 1 and 5.5 gives 2.
    if (position.y < floor1) return 0;
    if (position.y < floor2) return 1;
    return 2;
}

void FloorManager::Start() {
    if (!playerT) playerT = Handle<GameObject>(GameObject::FindWithTag("MainCamera"));
    Enemy();
}

GameObject* FloorManager::Enemy() {
    // The monster waits inactive until the level switches it on, so the tag lookup is
    // repeated (once per check) until it is found.
    if (!ene) ene = Handle<GameObject>(GameObject::FindWithTag("Enemy"));
    return ene.Get();
}

int FloorManager::FloorOf(const Handle<GameObject>& object) const {
    const GameObject* target = object.Get();
    return target ? GetFloor(target->transform().Position()) : -1;
}

bool FloorManager::EvaluateSameFloor() const {
    // A missing player and a missing monster both have floor -1, and without this line they would
    // count as sharing a floor.
    if (playerFloor < 0) return false;
    // Before "::" the language looks only for types and namespaces, so Enemy means the enum here
    // and not the method of that name.
    switch (GameSession::enemy) {
    case Enemy::Daruro:
    case Enemy::Custom: return daruroFloor == playerFloor;
    case Enemy::Charlie: return charlieFloor == playerFloor;
    case Enemy::Dog: return dogFloor == playerFloor;
    case Enemy::Double: return charlieFloor == playerFloor || daruroFloor == playerFloor;
    default: return false;
    }
}

void FloorManager::Update() {
    if (GameSession::enemy == Enemy::Sandbox) return;
    const double now = Time::time();
    if (now - lastCheckTime > FloorUpdatePeriod) {
        playerFloor = FloorOf(playerT);
        daruroFloor = FloorOf(daruroT);
        charlieFloor = FloorOf(charlieT);
        dogFloor = FloorOf(dogT);
        lastCheckTime = now;
    }
    // Works on the cached floors, which may be about a second old, so a change can take roughly
    // 2.5 seconds to be posted.
    if (now - lastCheckIfTheSameFloor > SameFloorPeriod) {
        isEnemyOnTheSameFloor = EvaluateSameFloor();
        if (isEnemyOnTheSameFloor != wasEnemyOnSameFloor) Messenger::Post(MessageIds::FloorChanged, isEnemyOnTheSameFloor);
        wasEnemyOnSameFloor = isEnemyOnTheSameFloor;
        lastCheckIfTheSameFloor = now;
    }
}

bool FloorManager::IsClose(const Handle<GameObject>& object) const {
    const GameObject* monster = object.Get();
    const GameObject* camera = playerT.Get();
    // A monster left switched off (not chosen for this run) still stands somewhere; it is
    // never close.
    if (!monster || !camera || !monster->activeInHierarchy()) return false;
    const Vector3 offset = monster->transform().Position() - camera->transform().Position();
    // Comparing squares spares the root: the limit is 144, and a monster at exactly 12 metres is
    // not close.
    return offset.SqrMagnitude() < CloseDistance * CloseDistance;
}

bool FloorManager::IsEnemyClose() {
    if (!playerT) playerT = Handle<GameObject>(GameObject::FindWithTag("MainCamera"));
    switch (GameSession::enemy) {
    case Enemy::Dog: return IsClose(dogT);
    case Enemy::Charlie: return IsClose(charlieT);
    case Enemy::Double: return IsClose(daruroT) || IsClose(charlieT);
    default:
        // The wired Daruro is tried first; for the remaining enemies the tagged object decides,
        // looked up again here if it was not found before.
        if (IsClose(daruroT)) return true;
        Enemy();
        return IsClose(ene);
    }
}

} // namespace ng
