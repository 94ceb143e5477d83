/*
 * Switches the controller's pause on and off through a handle filled on first use; when no
 * controller is found, both calls do nothing.
 */
#include "game/player/PlayerStateManager.h"

#include "engine/character/FirstPersonController.h"

namespace ng {

FirstPersonController* PlayerStateManager::playerHandler() {
    if (!handler) handler = Handle<FirstPersonController>(FindObjectOfType<FirstPersonController>());
    return handler.Get();
}

void PlayerStateManager::PauseStart() {
    if (auto* controller = playerHandler()) controller->SetPaused(true);
}

void PlayerStateManager::PauseStop() {
    if (auto* controller = playerHandler()) controller->SetPaused(false);
}

} // namespace ng
