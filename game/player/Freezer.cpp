/*
 * Swings the lid between its rest rotation and the open pose's, and hands over the journal page
 * through the hook the base class calls after each tap.
 */
#include "game/player/Freezer.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/Collider.h"
#include "game/core/MessageIds.h"

namespace ng {

void Freezer::Start() {
    startRotation = transform().Rotation();
    if (!ownCollider) ownCollider = Handle<Collider>(gameObject().GetComponent<Collider>());
    Furniture::Start();
}

Routine Freezer::Move(bool wasOpen) {
    GameObject* end = endTransform.Get();
    const Quaternion open = end ? end->transform().Rotation() : startRotation;
    return wasOpen ? Swing(open, startRotation, ownCollider) : Swing(startRotation, open, ownCollider);
}

void Freezer::AfterUse() {
    // Runs on closing taps too; the unlocked check keeps the message and the paper sound to the
    // one use that unlocks the page.
    if (!journalEntry || journalEntry->IsUnlocked()) return;
    journalEntry->Unlock();
    Messenger::Post(MessageIds::ShowFeedback, journalEntry->GetShortText());
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtTransform("fx", transform(), 1, "paper");
}

} // namespace ng
