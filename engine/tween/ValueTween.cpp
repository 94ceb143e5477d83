#include "engine/tween/ValueTween.h"

namespace ng {

float ValueTween::Write(Transform& /*target*/, float fraction, float eased) {
    // The last frame reports `to` itself, not a lerp that may round a hair short of it.
    return fraction >= 1 ? to : Mathf::LerpUnclamped(from, to, eased);
}

} // namespace ng
