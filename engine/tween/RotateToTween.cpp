/*
 * Moves Euler angles from a captured start by a signed turn per axis, in local or world space.
 */
#include "engine/tween/RotateToTween.h"

namespace ng {

void RotateToTween::Capture(Transform& target) {
    start = isLocal ? target.LocalEulerAngles() : target.EulerAngles();
    // Euler angles win over yaw. With yaw alone, x and z end where they started, so their turn is
    // 0.
    end = eulerAngles ? *eulerAngles : Vector3{start.x, yaw.value_or(start.y), start.z};
    turn = {Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y), Mathf::DeltaAngle(start.z, end.z)};
}

float RotateToTween::Write(Transform& target, float fraction, float eased) {
    // The last frame writes the target itself: 350 + 20 would come out as 370, not 10.
    Set(target, fraction >= 1 ? end : start + turn * eased);
    return eased;
}

void RotateToTween::Set(Transform& target, Vector3 degrees) const {
    if (isLocal) {
        target.SetLocalEulerAngles(degrees);
    } else {
        target.SetEulerAngles(degrees);
    }
}

} // namespace ng
