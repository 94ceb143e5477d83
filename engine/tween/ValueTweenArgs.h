#pragma once
// Named parameters of Tween::ValueTo. Designated initializers must follow the order below.

#include "engine/tween/Ease.h"

#include <functional>

namespace ng {

struct ValueTweenArgs {
    float from = 0;
    float to = 1;
    float time = 1;               // seconds from start to end
    float delay = 0;              // seconds to wait before starting
    EaseType easeType = EaseType::easeInOutQuad;
    bool ignoreTimeScale = false; // runs on real time, so it keeps going while the game is paused
    std::function<void()> onStart = {};         // once, when the delay is over
    std::function<void(float)> onUpdate = {};   // every frame with the current value; the last call gets `to` exactly
    std::function<void()> onComplete = {};      // once, after the last onUpdate; not called when stopped
};

} // namespace ng
