#pragma once
// Named parameters of Tween::ShakeRotation. Designated initializers must follow the order
// below. The shake is the same every time for the same seed, so replays and tests see the
// same camera.

#include "engine/tween/Ease.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>

namespace ng {

struct ShakeRotationArgs {
    Vector3 amount = {};                      // largest swing on each Euler axis, degrees
    float time = 1;                           // seconds until it has died down
    Space space = Space::World;               // swing about the world's axes, or the object's own
    float frequency = 18;                     // swings per second
    uint32_t seed = 0;                        // picks the shake's pattern
    float delay = 0;                          // seconds before it starts
    EaseType easeType = EaseType::linear;     // how the swing dies down
    bool ignoreTimeScale = false;             // runs on real time, through a pause
    std::function<void()> onStart = {};
    std::function<void(float)> onUpdate = {}; // eased progress, 0..1
    std::function<void()> onComplete = {};    // not called when stopped or replaced
};

} // namespace ng
