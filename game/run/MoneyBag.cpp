/*
 * Handles the bag's own side of a pick-up: Clicked posts MoneyBagPickedUp, and MoneyBagsManager
 * does the counting in its observer. The bag then deactivates itself or, in endless mode, starts
 * Respawn, which hides and later restores it through SetShown. The respawning flag spans that wait
 * and keeps a hidden bag from being counted again.
 */
#include "game/run/MoneyBag.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/player/PlayerManager.h"
#include "game/run/MoneyBagsManager.h"
#include "game/world/FloorManager.h"

namespace ng {

void MoneyBag::Start() {
    const bool halloween = GameSession::mode == Mode::HALLOWEEN;
    if (MeshRenderer* mesh = meshRenderer.Get()) mesh->SetEnabled(!halloween);
    if (GameObject* treat = treats.Get()) treat->SetActive(halloween);
    if (!bagCollider) bagCollider = Handle<Collider>(gameObject().GetComponent<Collider>());
}

void MoneyBag::Clicked() {
    // Comes before the early returns, so a refused tap ends its interaction too.
    InteractionEnd();
    if (respawning) return; // already picked, waiting to come back
    if (MoneyBagsManager::Instance()->canEscape) {
        Messenger::Post(MessageIds::ShowFeedback, Localization::Get("YouHaveEnough"));
        return;
    }
    Messenger::Post(MessageIds::MoneyBagPickedUp);
    // Endless mode hides the bag's parts instead of deactivating the object that runs the routine.
    if (GameSession::mode == Mode::ENDLESS) StartRoutine(Respawn());
    else gameObject().SetActive(false);
}

void MoneyBag::SetShown(bool shown) {
    // In Halloween the treat stands for the bag: its mesh stays hidden.
    const bool halloween = GameSession::mode == Mode::HALLOWEEN;
    if (MeshRenderer* mesh = meshRenderer.Get()) mesh->SetEnabled(shown && !halloween);
    if (GameObject* treat = treats.Get()) treat->SetActive(shown && halloween);
    if (MeshRenderer* glow = glowRenderer.Get()) glow->SetEnabled(shown);
    if (Collider* body = bagCollider.Get()) body->SetEnabled(shown);
}

Routine MoneyBag::Respawn() {
    respawning = true;
    SetShown(false);
    FloorManager* floors = FloorManager::Instance();
    const int ownFloor = floors->GetFloor(transform().Position());
    for (;;) {
        GameObject* heart = PlayerManager::Instance()->Heart();
        // The floor is tested once before the first wait and then after each one. A player who
        // leaves at second 70 and is still away at 120 gets the bag back then; leaving and
        // returning between two checks goes unnoticed. A missing heart ends the wait as well.
        if (!heart || floors->GetFloor(heart->transform().Position()) != ownFloor) break;
        co_await WaitForSeconds(RespawnCheckSeconds);
    }
    SetShown(true);
    respawning = false;
}

} // namespace ng
