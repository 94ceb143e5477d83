#include "game/player/ShuttingDoor.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/Utils.h"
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
    Tween::RotateTo(doorMesh, {.yaw = restYaw + static_cast<float>(rotation), .time = 1.5f, .isLocal = true,
                               .easeType = EaseType::easeInOutQuad});
    PlayAt("door", doorMesh->transform());
    co_await WaitForSeconds(1.5f);
    PlayAt("fx", doorMesh->transform(), "doorSlam");
    Tween::RotateTo(doorMesh, {.yaw = restYaw, .time = 0.5f, .isLocal = true, .easeType = EaseType::easeInOutQuad});
    co_await WaitForSeconds(0.5f);
    moving = false;
}

} // namespace ng
