/*
 * Adds a second leaf by extending the base door's two rotate methods; the base still decides when
 * to move and which swing to use.
 */
#include "game/player/DoorDouble.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace ng {

void DoorDouble::Awake() {
    if (doorMesh2) restYaw2 = doorMesh2->transform().LocalEulerAngles().y;
    Door::Awake();
}

void DoorDouble::OpenRotateDoorMesh() {
    Door::OpenRotateDoorMesh();
    if (!doorMesh2) return;
    // With a rest yaw of 10 and a swing of 90, the mirrored leaf goes to -80, the other kind to
    // 100.
    const float yaw = reverseAngle ? restYaw2 - swing : restYaw2 + swing;
    Tween::RotateTo(doorMesh2, {.yaw = yaw, .time = 0.5f, .isLocal = true, .easeType = EaseType::easeInOutQuad});
}

void DoorDouble::CloseRotateDoorMesh() {
    Door::CloseRotateDoorMesh();
    if (!doorMesh2) return;
    Tween::RotateTo(doorMesh2, {.yaw = restYaw2, .time = 1.5f, .isLocal = true, .easeType = EaseType::easeInOutQuad});
}

} // namespace ng
