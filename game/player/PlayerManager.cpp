/*
 * Looks up the player's objects by tag and the controller by type, each on first request, and
 * keeps the results in handles.
 */
#include "game/player/PlayerManager.h"

#include "engine/character/FirstPersonController.h"

namespace ng {

namespace {
GameObject* Cached(Handle<GameObject>& slot, std::string_view tag) {
    // While the slot tests empty each call searches again, so callers must expect null until the
    // object exists.
    if (!slot) slot = Handle<GameObject>(GameObject::FindWithTag(tag));
    return slot.Get();
}
} // namespace

GameObject* PlayerManager::Player() { return Cached(player, "Player"); }
GameObject* PlayerManager::Heart() { return Cached(heart, "Heart"); }
GameObject* PlayerManager::PlayerCamera() { return Cached(camera, "MainCamera"); }

FirstPersonController* PlayerManager::playerHandler() {
    if (!handler) handler = Handle<FirstPersonController>(FindObjectOfType<FirstPersonController>());
    return handler.Get();
}

} // namespace ng
