#pragma once
// Tweens for game code: a door swung open, a drawer eased out, a camera shaken, a light
// faded, each with one call and named parameters:
//
//   Tween::RotateTo(door, {.yaw = 90.f, .time = 0.5f, .isLocal = true});
//   Tween::ValueTo(lamp, {.from = 1.f, .to = 0.f, .time = 2.f, .onUpdate = [](float v) { ... }});
//
// Times are seconds and angles degrees. Tweens live on their object and end with it. On an
// object, a rotation (RotateTo, RotateAdd) replaces a running rotation once it begins,
// and a shake replaces a running shake; a shake rides on top of a rotation, and value
// tweens run side by side. When a tween ends its final value is written exactly and its
// onComplete runs once. Callbacks may destroy the object or start and stop its tweens.

#include "engine/tween/RotateAddArgs.h"
#include "engine/tween/RotateToArgs.h"
#include "engine/tween/ShakeRotationArgs.h"
#include "engine/tween/ValueTweenArgs.h"

#include <utility>

namespace ng {

class GameObject;

class Tween {
public:
    // Carries a number from `from` to `to` and hands it to onUpdate each frame.
    static void ValueTo(GameObject* target, ValueTweenArgs args);
    // Turns to a yaw or to Euler angles, the shortest way round.
    static void RotateTo(GameObject* target, RotateToArgs args);
    // Adds a rotation over time; {0, 360, 0} is one full turn.
    static void RotateAdd(GameObject* target, RotateAddArgs args);
    // Shakes the rotation, dying down over the time, and ends where it started.
    static void ShakeRotation(GameObject* target, ShakeRotationArgs args);
    // Ends every tween on the object, without their onComplete.
    static void Stop(GameObject* target);
    static bool IsTweening(const GameObject* target);

    static void ValueTo(GameObject& target, ValueTweenArgs args) { ValueTo(&target, std::move(args)); }
    static void RotateTo(GameObject& target, RotateToArgs args) { RotateTo(&target, std::move(args)); }
    static void RotateAdd(GameObject& target, RotateAddArgs args) { RotateAdd(&target, std::move(args)); }
    static void ShakeRotation(GameObject& target, ShakeRotationArgs args) { ShakeRotation(&target, std::move(args)); }
    static void Stop(GameObject& target) { Stop(&target); }
    static bool IsTweening(const GameObject& target) { return IsTweening(&target); }
};

} // namespace ng
