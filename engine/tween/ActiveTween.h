#pragma once
// One tween on its object: its clock, easing and callbacks, and how it moves the object.
// The TweenRunner of the object advances it; the kinds differ only in what they capture
// when they begin and what they write each frame.

#include "engine/tween/Ease.h"

#include "engine/core/Transform.h"

#include <functional>
#include <utility>

namespace ng {

class ActiveTween {
public:
    // Tweens of one channel take turns on their object: when one begins, a running one of
    // the same channel is dropped. Shared tweens (values) run side by side.
    enum class Channel { Shared, Rotation, Shake };

    template <typename Args>
    ActiveTween(Channel channel, Args& args)
        : onStart(std::move(args.onStart)),
          onUpdate(std::move(args.onUpdate)),
          onComplete(std::move(args.onComplete)),
          tweenChannel(channel),
          duration(args.time > 0 ? args.time : 0),
          delay(args.delay > 0 ? args.delay : 0),
          easeType(args.easeType),
          realTime(args.ignoreTimeScale) {}
    virtual ~ActiveTween() = default;
    ActiveTween(const ActiveTween&) = delete;
    ActiveTween& operator=(const ActiveTween&) = delete;

    Channel channel() const { return tweenChannel; }
    bool IgnoresTimeScale() const { return realTime; }
    bool HasBegun() const { return begun; }
    bool IsOver() const { return over; }

    // Counts this frame's seconds; true once the delay is over and the tween should run.
    bool Tick(float seconds);
    // How much of the run is done, 0..1.
    float Fraction() const;

    // Captures where the object is now; the run starts from there.
    void Begin(Transform& target);
    // Writes the state at the given fraction; returns what onUpdate reports.
    float Apply(Transform& target, float fraction) { return Write(target, fraction, Ease(easeType, fraction)); }
    void Finish() { over = true; }
    // Ends it early, without onComplete; a kind that holds an offset on the object takes it back.
    void Stop(Transform& target);
    // Called on every running tween before any of them moves this frame.
    virtual void BeforeFrame(Transform& /*target*/) {}

    // Left public for the runner, which moves each one out while it runs (see TweenRunner.cpp).
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

protected:
    virtual void Capture(Transform& /*target*/) {}
    virtual float Write(Transform& target, float fraction, float eased) = 0;
    virtual void Cancel(Transform& /*target*/) {}
    float Duration() const { return duration; }

private:
    Channel tweenChannel;
    float duration;
    float delay;
    EaseType easeType;
    bool realTime;
    bool begun = false;
    bool over = false;
    double elapsed = 0; // double so a long run at small steps does not drift from the clock
};

} // namespace ng
