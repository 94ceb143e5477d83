#pragma once
// Adds a rotation over time. Unlike RotateTo it does not look for the short way: 360
// degrees is a whole turn.

#include "engine/tween/ActiveTween.h"
#include "engine/tween/RotateAddArgs.h"

namespace ng {

class RotateAddTween final : public ActiveTween {
public:
    explicit RotateAddTween(RotateAddArgs& args)
        : ActiveTween(Channel::Rotation, args), amount(args.amount), space(args.space) {}

protected:
    void Capture(Transform& target) override;
    float Write(Transform& target, float fraction, float eased) override;

private:
    Vector3 amount;
    Space space;
    Quaternion start; // local for Space::Self, world for Space::World
};

} // namespace ng
