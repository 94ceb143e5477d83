#include "game/pickups/Meat.h"

#include "engine/audio/AudioManager.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"

namespace ng {

void Meat::Awake() {
    if (!parent) parent = Handle<GameObject>(&gameObject());
    if (GameSession::enemy != Enemy::Dog) parent->SetActive(false);
}

void Meat::Clicked() {
    if (canBeCollected) {
        // Taken once: a second tap in the same frame finds it gone.
        canBeCollected = false;
        Messenger::Post(MessageIds::MeatPickedUp);
        if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtVector3("DogFx", transform().Position(), 1, "meatCollect");
        if (GameObject* piece = parent.Get()) piece->SetActive(false);
    }
    InteractionEnd();
}

} // namespace ng
