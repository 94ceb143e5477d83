#pragma once
// A number carried from one value to another and handed to onUpdate; it moves nothing itself.

#include "engine/tween/ActiveTween.h"
#include "engine/tween/ValueTweenArgs.h"

namespace ng {

class ValueTween final : public ActiveTween {
public:
    explicit ValueTween(ValueTweenArgs& args) : ActiveTween(Channel::Shared, args), from(args.from), to(args.to) {}

protected:
    float Write(Transform& target, float fraction, float eased) override;

private:
    float from;
    float to;
};

} // namespace ng
