#pragma once
// Swings an object's rotation back and forth, dying down over the run, on top of wherever
// the object is being turned. It never owns the rotation: each frame it takes its last swing
// back before anything else moves the object, then swings again from the result, and when
// it ends the object is exactly where it would have been without it.

#include "engine/tween/ActiveTween.h"
#include "engine/tween/ShakeRotationArgs.h"

#include <array>
#include <cstdint>

namespace ng {

class ShakeRotationTween final : public ActiveTween {
public:
    explicit ShakeRotationTween(ShakeRotationArgs& args);

    void BeforeFrame(Transform& target) override;

protected:
    float Write(Transform& target, float fraction, float eased) override;
    void Cancel(Transform& target) override;

private:
    void TakeBack(Transform& target);
    // A smooth wobble in -1..1 for one axis, `seconds` into the run.
    float Wave(int axis, float seconds) const;

    Vector3 amount;
    Space space;
    float frequency;
    std::array<float, 6> phases; // two per axis, from the seed
    Quaternion base;             // local rotation without the swing
    Quaternion written;          // local rotation with it, as last written
    bool holding = false;        // a swing is on the object now
};

} // namespace ng
