#include "game/pickups/Meat.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"

namespace ng {

void Meat::Awake() {
    if (!parent) parent = Handle<GameObject>(&gameObject());
    body = parent->GetComponent<Rigidbody>();
    if (GameSession::enemy != Enemy::Dog) parent->SetActive(false);
}

// A piece that has come to rest is pinned where it lies: a dozen pieces rolling on the
// spot would cost the physics a contact test against the whole house every frame.
void Meat::Update() {
    if (!body || body->isKinematic) return;
    // Slower than 10 cm a second: a round piece may go on turning on the spot for long.
    const bool still = body->velocity.SqrMagnitude() < 0.01f;
    stillFor = still ? stillFor + Time::deltaTime() : 0;
    if (stillFor >= SettleSeconds) body->isKinematic = true;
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
