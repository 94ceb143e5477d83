#include "engine/tween/TweenRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <utility>

namespace ng {

namespace {

// Runs a callback from a copy moved onto the stack, so that a callback which tears down
// the object, and this tween with it, is not executing out of freed memory. Moving a
// std::function does not allocate, so this costs nothing per frame.
template <typename Callback, typename... Args>
bool Invoke(const Handle<TweenRunner>& self, Callback& callback, Args... args) {
    if (!callback) return true;
    Callback running = std::move(callback);
    running(args...);
    if (!self) return false;
    callback = std::move(running);
    return true;
}

} // namespace

void TweenRunner::Add(std::unique_ptr<ActiveTween> tween) {
    tweens.push_back(std::move(tween));
    if (!enabled()) SetEnabled(true);
}

void TweenRunner::StopAll() {
    Transform& target = transform();
    for (auto& tween : tweens) tween->Stop(target);
    if (!walking) Compact();
}

bool TweenRunner::IsTweening() const {
    return std::any_of(tweens.begin(), tweens.end(), [](const auto& tween) { return !tween->IsOver(); });
}

void TweenRunner::Update() {
    const Handle<TweenRunner> self(this);
    const TimeState& clock = gameObject().scene().engine().Clock();
    Transform& target = transform();
    walking = true;
    const size_t count = tweens.size(); // ones added by callbacks wait for the next frame
    // A shake takes last frame's swing back first, so whatever begins now starts from the
    // rotation at rest.
    for (size_t i = 0; i < count; ++i) {
        if (tweens[i]->HasBegun() && !tweens[i]->IsOver()) tweens[i]->BeforeFrame(target);
    }
    // Everything due begins before anything moves: a rotation that takes over drops the
    // old one before the old one can take another step against it.
    for (size_t i = 0; i < count; ++i) {
        ActiveTween& tween = *tweens[i];
        if (tween.IsOver()) continue;
        const bool due = tween.Tick(tween.IgnoresTimeScale() ? clock.unscaledDeltaTime : clock.deltaTime);
        if (due && !tween.HasBegun() && !BeginTween(tween, self)) return;
    }
    for (const bool shakes : {false, true}) {
        for (size_t i = 0; i < count; ++i) {
            ActiveTween& tween = *tweens[i];
            if (!tween.HasBegun() || tween.IsOver() || (tween.channel() == ActiveTween::Channel::Shake) != shakes) continue;
            if (!StepTween(tween, self)) return;
        }
    }
    walking = false;
    Compact();
}

bool TweenRunner::BeginTween(ActiveTween& tween, const Handle<TweenRunner>& self) {
    // A rotation takes over when it begins, not when it was asked for: "open now, close in
    // two seconds" is two calls, and the close must not cut the opening short.
    if (tween.channel() != ActiveTween::Channel::Shared) DropRunning(tween);
    if (!Invoke(self, tween.onStart)) return false;
    if (!tween.IsOver()) tween.Begin(transform());
    return true;
}

bool TweenRunner::StepTween(ActiveTween& tween, const Handle<TweenRunner>& self) {
    const float fraction = tween.Fraction();
    const float reported = tween.Apply(transform(), fraction);
    if (!Invoke(self, tween.onUpdate, reported)) return false;
    if (fraction < 1 || tween.IsOver()) return true;
    tween.Finish(); // before onComplete, so a tween chained from it sees this one as done
    return Invoke(self, tween.onComplete);
}

void TweenRunner::DropRunning(const ActiveTween& newcomer) {
    Transform& target = transform();
    for (auto& other : tweens) {
        if (other.get() != &newcomer && other->channel() == newcomer.channel() && other->HasBegun()) {
            other->Stop(target);
        }
    }
}

void TweenRunner::Compact() {
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
    if (tweens.empty() && enabled()) SetEnabled(false);
}

} // namespace ng
