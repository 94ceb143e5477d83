/*
 * Finds the first-person controller on request, searching the scene again only while its handle
 * tests empty.
 */
#include "game/player/MouseManager.h"

#include "engine/character/FirstPersonController.h"

namespace ng {

FirstPersonController* MouseManager::playerHandler() {
    if (!handler) handler = Handle<FirstPersonController>(FindObjectOfType<FirstPersonController>());
    return handler.Get();
}

} // namespace ng
