/*
 * Opens and closes a door on two kinds of event: the player crossing its trigger, and the school's
 * lesson and break messages. Both go through Open and Close, which share one flag so that repeated
 * events do nothing. Open picks the swing direction first, and the two virtual rotate methods then
 * turn that stored swing into a tween.
 */
#include "game/player/Door.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/MessageIds.h"
#include "game/player/PlayerManager.h"

namespace ng {

namespace {
void CollectBoxes(GameObject& object, std::vector<Handle<BoxCollider>>& into) {
    for (BoxCollider* box : object.GetComponents<BoxCollider>()) into.emplace_back(box);
    for (GameObject* child : object.Children()) CollectBoxes(*child, into);
}

void PlayAt(std::string_view group, Transform& where) {
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtTransform(group, where, 1);
}
} // namespace

void Door::Awake() {
    if (doorMesh) restYaw = doorMesh->transform().LocalEulerAngles().y;
    // Only boxes below the door are gathered; one on the door's own object is left out, so lessons
    // and breaks never switch it.
    for (GameObject* child : gameObject().Children()) CollectBoxes(*child, colliders);
    Messenger::AddObserver(this, MessageIds::LessonStarted, [this] {
        Close();
        SetChildCollidersEnabled(true);
    });
    Messenger::AddObserver(this, MessageIds::BreakStarted, [this] {
        Open();
        SetChildCollidersEnabled(false);
    });
}

void Door::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) Open();
}

void Door::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) Close();
}

void Door::Open() {
    if (open || !doorMesh) return;
    // Swing away from the player: the side the heart is on, seen from the leaf.
    GameObject* heart = PlayerManager::Instance()->Heart();
    // Measured in the leaf's own space. With angle 90 and rest yaw 30, a heart at z -0.4 gives
    // swing -90 and a target yaw of -60; without a heart the swing is positive.
    const float localZ = heart ? doorMesh->transform().InverseTransformPoint(heart->transform().Position()).z : 1.0f;
    swing = localZ < 0 ? static_cast<float>(-angle) : static_cast<float>(angle);
    if (doorCollider) doorCollider->SetActive(false);
    PlayAt("door", transform());
    open = true;
    OpenRotateDoorMesh();
}

void Door::Close() {
    if (!open) return;
    PlayAt(doorCloseGroupVariationName, transform());
    open = false;
    if (doorCollider) doorCollider->SetActive(true);
    CloseRotateDoorMesh();
}

void Door::OpenRotateDoorMesh() {
    // The target counts from the rest yaw, not the current one, so reopening a half-closed leaf
    // does not add up angles.
    Tween::RotateTo(doorMesh, {.yaw = restYaw + swing, .time = 0.5f, .isLocal = true, .easeType = EaseType::easeInOutQuad});
}

void Door::CloseRotateDoorMesh() {
    Tween::RotateTo(doorMesh, {.yaw = restYaw, .time = 1.5f, .isLocal = true, .easeType = EaseType::easeInOutQuad});
}

void Door::SetChildCollidersEnabled(bool enabled) {
    for (auto& box : colliders) {
        if (box) box->SetEnabled(enabled);
    }
}

} // namespace ng
