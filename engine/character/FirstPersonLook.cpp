/*
 * Holds the view as two angles, yaw wrapped to a full circle and pitch clamped to its limits, and
 * turns them into separate body and head rotations. Sway is added only when the head rotation is
 * built, so it never builds up in the stored angles.
 */
#include "engine/character/FirstPersonLook.h"

#include "engine/character/ControllerEffects.h"

#include <cmath>

namespace ng {

void FirstPersonLook::ResetTo(float yawDegrees, float pitchDegrees) {
    yaw = Mathf::Repeat360(yawDegrees);
    // Euler angles come back within [0, 360): 350 is ten degrees up.
    pitch = Mathf::Clamp(Mathf::DeltaAngle(0, pitchDegrees), minimumPitch, maximumPitch);
}

void FirstPersonLook::Turn(float mouseX, float mouseY, float sensitivityMultiplier) {
    const float scale = sensitivityScale * sensitivityMultiplier;
    yaw = Mathf::Repeat360(yaw + mouseX * horizontalSensitivity * scale);
    const float up = invertY ? -mouseY : mouseY;
    // Subtracted because positive pitch looks down: from -70, a mouse motion of 100 up at 0.15
    // asks for -85 and stops at -80.
    pitch = Mathf::Clamp(pitch - up * verticalSensitivity * scale, minimumPitch, maximumPitch);
}

void FirstPersonLook::FaceTowards(Vector3 eye, Vector3 target) {
    const Vector3 direction = target - eye;
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // A target at the eye itself gives no direction, so the view stays as it is.
    if (direction.SqrMagnitude() < Mathf::Epsilon) return;
    // Straight above or below: keep the heading, only tilt.
    if (flat > Mathf::Epsilon) yaw = Mathf::Repeat360(std::atan2(direction.x, direction.z) * Mathf::Rad2Deg);
    // A target one metre ahead and one below gives atan2(-1, 1), -45 degrees, negated to 45 down.
    const float down = -std::atan2(direction.y, flat) * Mathf::Rad2Deg;
    pitch = Mathf::Clamp(down, minimumPitch, maximumPitch);
}

Quaternion FirstPersonLook::BodyRotation() const { return Quaternion::Euler(0, yaw, 0); }

Quaternion FirstPersonLook::HeadRotation(const ControllerEffects& effects) const {
    return Quaternion::Euler(pitch, effects.swayYaw, effects.swayRoll);
}

} // namespace ng
