#pragma once
// Turns an object to target Euler angles, each the shortest way round from where it was
// when the tween began.

#include "engine/tween/ActiveTween.h"
#include "engine/tween/RotateToArgs.h"

#include <optional>

namespace ng {

class RotateToTween final : public ActiveTween {
public:
    explicit RotateToTween(RotateToArgs& args)
        : ActiveTween(Channel::Rotation, args), yaw(args.yaw), eulerAngles(args.eulerAngles), isLocal(args.isLocal) {}

protected:
    void Capture(Transform& target) override;
    float Write(Transform& target, float fraction, float eased) override;

private:
    void Set(Transform& target, Vector3 degrees) const;

    std::optional<float> yaw;
    std::optional<Vector3> eulerAngles;
    bool isLocal;
    Vector3 start;
    Vector3 turn; // signed degrees per axis, each within half a turn
    Vector3 end;
};

} // namespace ng
