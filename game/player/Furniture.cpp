/*
 * Runs the tap sequence shared by all furniture: start the movement, flip the state, switch the
 * contents' collider to match, release the interaction, then play the sound and call the subclass
 * hook. Subclasses choose the end poses in Move and return one of the two routines here, which
 * advance once a frame.
 */
#include "game/player/Furniture.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace ng {

void Furniture::Start() {
    if (Collider* content = contentCollider.Get()) content->SetEnabled(isOpen);
}

void Furniture::Clicked() {
    // A tap during a movement replaces it; two routines would otherwise fight over the same
    // transform.
    StopRoutine(movement);
    // Move needs the state before the tap, so this must come before the flip.
    movement = StartRoutine(Move(isOpen));
    if (materialAfterInteraction) {
        if (MeshRenderer* mesh = renderer.Get()) mesh->material = *materialAfterInteraction;
    }
    isOpen = !isOpen;
    if (Collider* content = contentCollider.Get()) content->SetEnabled(isOpen);
    InteractionEnd();
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtTransform(soundGroupName, transform(), 1);
    AfterUse();
}

Routine Furniture::Swing(Quaternion from, Quaternion to, Handle<Collider> ownCollider) {
    if (Collider* own = ownCollider.Get()) own->SetEnabled(false);
    float elapsed = 0;
    while (elapsed < totalTime) {
        transform().SetRotation(Quaternion::Slerp(from, to, elapsed / totalTime));
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    // The loop stops short of the end: at 0.2 s a frame and 0.5 s in total it draws 0, 0.4 and 0.8
    // of the way, then this sets the exact pose.
    transform().SetRotation(to);
    if (Collider* own = ownCollider.Get()) own->SetEnabled(true);
}

Routine Furniture::Slide(Vector3 from, Vector3 to) {
    float elapsed = 0;
    while (elapsed < totalTime) {
        transform().SetPosition(Vector3::Lerp(from, to, Mathf::Clamp01(elapsed / totalTime)));
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    transform().SetPosition(to);
}

} // namespace ng
