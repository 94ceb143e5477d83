/*
 * Runs the base class's pause handling only with the dog; otherwise switches its own object off.
 */
#include "game/pickups/MeatButton.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSession.h"

namespace ng {

void MeatButton::Awake() {
    if (GameSession::enemy != Enemy::Dog) {
        gameObject().SetActive(false);
        return;
    }
    HideWhenGamePaused::Awake();
}

} // namespace ng
