#include "game/pickups/MeatManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Localization.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/player/PlayerManager.h"

#include <algorithm>

namespace ng {

namespace {
constexpr float ThrowReach = 1.0f;     // metres ahead of the player
constexpr float WallMargin = 0.25f;    // metres a piece keeps from a wall it is thrown at
} // namespace

void MeatManager::Awake() {
    if (GameSession::enemy != Enemy::Dog) return;
    Messenger::AddObserver(this, MessageIds::MeatPickedUp, [this] { MeatPickedUp(); });
}

void MeatManager::Start() {
    if (!playerT) playerT = Handle<GameObject>(PlayerManager::Instance()->Player());
}

void MeatManager::MeatPickedUp() {
    ++meatCounter;
    if (!firstTime) return;
    firstTime = false;
    Messenger::Post(MessageIds::ShowFeedback, Localization::Get("PressTheMeatButton"));
}

Vector3 MeatManager::ThrowPoint(Vector3 feet, Vector3 forward) const {
    const Vector3 wanted = feet + forward * ThrowReach + Vector3::Up();
    PhysicsWorld* physics = PhysicsWorld::TryCurrent();
    if (!physics) return wanted;
    const Vector3 chest = feet + Vector3::Up();
    const auto wall = physics->Raycast(chest, forward, ThrowReach + WallMargin, Layers::Mask({"Default"}), QueryTriggers::Ignore);
    if (!wall) return wanted;
    return chest + forward * std::max(0.0f, wall->distance - WallMargin);
}

void MeatManager::LeaveMeat() {
    if (meatCounter < 1) return;
    GameObject* player = playerT.Get();
    if (!player || !meatTemplate) {
        Log::Warning("meat: no player or no piece to throw; the throw is skipped");
        return;
    }
    Vector3 forward = player->transform().Forward();
    forward.y = 0;
    forward = forward.SqrMagnitude() > 1e-6f ? forward.Normalized() : Vector3::Forward();
    GameObject* piece = meatTemplate(gameObject().scene(), ThrowPoint(player->transform().Position(), forward));
    if (!piece) return;
    // Only the pieces lying in the level at its start go with a monster that is not the dog;
    // by the time of a throw the session already reads Daruro, whatever the level runs.
    piece->SetActive(true);
    if (Rigidbody* body = piece->GetComponent<Rigidbody>()) body->AddForce(forward * ThrowForce);
    --meatCounter;
    Messenger::Post(MessageIds::MeatLeft);
    StartRoutine(PlayThrowSound());
}

Routine MeatManager::PlayThrowSound() {
    co_await WaitForSeconds(ThrowSoundDelay);
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtTransform("DogFx", transform(), 1, "meatThrow");
}

} // namespace ng
