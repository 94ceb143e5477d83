#include "engine/tween/RotateAddTween.h"

namespace ng {

void RotateAddTween::Capture(Transform& target) {
    start = space == Space::Self ? target.localRotation : target.Rotation();
}

float RotateAddTween::Write(Transform& target, float /*fraction*/, float eased) {
    // Always measured from the start rather than stepped frame by frame, so the end is
    // exact however many frames it took.
    const Quaternion added = Quaternion::Euler(amount * eased);
    if (space == Space::Self) {
        target.localRotation = (start * added).Normalized();
    } else {
        target.SetRotation(added * start);
    }
    return eased;
}

} // namespace ng
