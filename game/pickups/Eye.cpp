/*
 * Takes an eye on the first tap, announces it with EyePickedUp and puts it away, by switching the
 * object off or, in endless mode, by hiding it until Respawn brings it back. `isTaken` stays set
 * while it is hidden, so further taps only end the interaction.
 */
#include "game/pickups/Eye.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/player/PlayerManager.h"
#include "game/world/FloorManager.h"

namespace ng {

void Eye::Awake() {
    if (!meshRenderer) meshRenderer = Handle<MeshRenderer>(gameObject().GetComponent<MeshRenderer>());
    if (!eyeCollider) eyeCollider = Handle<Collider>(gameObject().GetComponent<Collider>());
}

void Eye::OnPointerDown(const PointerEventData&) { Clicked(); }

void Eye::Clicked() {
    // A tap may reach the eye both through its collider and through the interaction
    // manager in the same frame; it is taken once.
    if (isTaken) {
        InteractionEnd();
        return;
    }
    isTaken = true;
    Messenger::Post(MessageIds::EyePickedUp);
    if (GameSession::mode == Mode::ENDLESS) {
        // The object stays active here because it runs the routine; Show hides just the renderer
        // and the collider.
        StartRoutine(Respawn());
    } else {
        gameObject().SetActive(false);
    }
    InteractionEnd();
}

void Eye::Show(bool visible) {
    if (MeshRenderer* renderer = meshRenderer.Get()) renderer->SetEnabled(visible);
    if (Collider* body = eyeCollider.Get()) body->SetEnabled(visible);
}

Routine Eye::Respawn() {
    Show(false);
    FloorManager* floors = FloorManager::Instance();
    const int eyeFloor = floors->GetFloor(transform().Position());
    for (;;) {
        co_await WaitForSeconds(RespawnCheckPeriod);
        GameObject* heart = PlayerManager::Instance()->Heart();
        // Checked once a minute, so a player who leaves and returns between two checks goes
        // unnoticed. Without a heart the wait goes on.
        if (heart && floors->GetFloor(heart->transform().Position()) != eyeFloor) break;
    }
    Show(true);
    isTaken = false;
}

} // namespace ng
