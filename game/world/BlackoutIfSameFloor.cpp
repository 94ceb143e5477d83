/*
 * Listens for floor changes and, while the monster is on the player's floor, switches the blackout
 * manager at short random intervals.
 */
#include "game/world/BlackoutIfSameFloor.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/MessageIds.h"
#include "game/world/BlackoutManager.h"

namespace ng {

void BlackoutIfSameFloor::Awake() {
    Messenger::AddObserver(this, MessageIds::FloorChanged, [this](bool sameFloor) {
        isEnemyOnTheSameFloor = sameFloor;
        // Lights up at once, since Update stops acting and could otherwise leave the level dark.
        if (!sameFloor) BlackoutManager::Instance()->On();
    });
}

void BlackoutIfSameFloor::Update() {
    if (!isEnemyOnTheSameFloor) return;
    const double now = Time::time();
    if (now - lastCheckTime <= randomTime) return;
    // Drawn afresh rather than toggled, so a state may last several checks.
    if (Random::Range(0, 2) == 1) {
        BlackoutManager::Instance()->Off();
    } else {
        BlackoutManager::Instance()->On();
    }
    lastCheckTime = now;
    randomTime = Random::Range(0.02f, 0.03f);
}

} // namespace ng
