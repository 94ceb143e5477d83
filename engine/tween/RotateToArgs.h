#pragma once
// Named parameters of Tween::RotateTo. Designated initializers must follow the order below.
// Give either a yaw (pitch and roll stay as they are) or a whole set of Euler angles; each
// angle turns the shortest way round.

#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <functional>
#include <optional>

namespace ng {

struct RotateToArgs {
    std::optional<float> yaw = {};            // degrees about Y
    std::optional<Vector3> eulerAngles = {};  // degrees; when set, the whole target (yaw is ignored)
    float time = 1;                           // seconds
    bool isLocal = false;                     // angles relative to the parent instead of the world
    float delay = 0;                          // seconds before it starts
    EaseType easeType = EaseType::easeInOutQuad;
    bool ignoreTimeScale = false;             // runs on real time, through a pause
    std::function<void()> onStart = {};
    std::function<void(float)> onUpdate = {}; // eased progress, 0..1
    std::function<void()> onComplete = {};    // not called when stopped or replaced
};

} // namespace ng
