#include "game/player/ShuttingDoor.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/Utils.h"
#include "game/player/Door.h"
#include "game/world/FloorManager.h"

namespace ng {

namespace {
// The floor service reports whether the monster shares the player's floor; until it
// does, nothing is known and the door may move.
template <typename Floors>
bool EnemyOnTheFloor(const Floors& floors) {
    if constexpr (requires { floors.IsEnemyOnTheFloor(); }) return floors.IsEnemyOnTheFloor();
    else if constexpr (requires { floors.isEnemyOnTheSameFloor; }) return floors.isEnemyOnTheSameFloor;
    else return false;
}

void PlayAt(std::string_view group, Transform& where, std::string_view variation = {}) {
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtTransform(group, where, 1, variation);
}
} // namespace

void ShuttingDoor::Awake() {
    if (doorMesh) restYaw = doorMesh->transform().LocalEulerAngles().y;
}

bool ShuttingDoor::IsEnemyOnPlayerFloor() const { return EnemyOnTheFloor(*FloorManager::Instance()); }

void ShuttingDoor::OnTriggerEnter(Collider& other) {
    if (!doorMesh || moving || !other.gameObject().CompareTag("Player")) return;
    if (IsEnemyOnPlayerFloor() || !Utils::Probability(Chance)) return;
    StartRoutine(OpenAndSlam());
}

Routine ShuttingDoor::OpenAndSlam() {
    moving = true;
    // A doorway that opens for the player swings away from him: the creak goes the same
    // way, or the leaf would shove him aside against the wall.
    const Door* passage = gameObject().GetComponent<Door>();
    const float creak = passage && passage->isOpen() && passage->rotation() != 0 ? passage->rotation() : static_cast<float>(rotation);
    Tween::RotateTo(doorMesh, {.yaw = restYaw + creak, .time = 1.5f, .isLocal = true, .easeType = EaseType::easeInOutQuad});
    PlayAt("door", doorMesh->transform());
    co_await WaitForSeconds(1.5f);
    PlayAt("fx", doorMesh->transform(), "doorSlam");
    Tween::RotateTo(doorMesh, {.yaw = restYaw, .time = 0.5f, .isLocal = true, .easeType = EaseType::easeInOutQuad});
    co_await WaitForSeconds(0.5f);
    moving = false;
    // The scare is over: a doorway the player stands at opens for him again, or the
    // slammed leaf would hold him there until he stepped back out of its reach.
    if (Door* door = gameObject().GetComponent<Door>(); door && door->isOpen()) door->OpenRotateDoorMesh();
}

} // namespace ng
