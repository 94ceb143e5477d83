#pragma once
// Named parameters of Tween::RotateAdd. Designated initializers must follow the order below.

#include "engine/tween/Ease.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <functional>

namespace ng {

struct RotateAddArgs {
    Vector3 amount = {};                      // Euler degrees added over the run; 360 on y is a full turn
    float time = 1;                           // seconds
    Space space = Space::Self;                // about the object's own axes, or the world's
    float delay = 0;                          // seconds before it starts
    EaseType easeType = EaseType::easeInOutQuad;
    bool ignoreTimeScale = false;             // runs on real time, through a pause
    std::function<void()> onStart = {};
    std::function<void(float)> onUpdate = {}; // eased progress, 0..1
    std::function<void()> onComplete = {};    // not called when stopped or replaced
};

} // namespace ng
