#pragma once
// The component that carries an object's tweens and advances them each frame, so they die
// with the object. Tween adds it on first use; game code rarely touches it directly.
//
// Tweens advance in the order they were started, rotations before shakes (a shake swings
// on top of wherever this frame's rotation left the object). A tween started during this
// frame's walk, from a callback, first moves next frame. While the object is inactive its
// tweens wait. With nothing to run the runner disables itself and costs nothing per frame.

#include "engine/tween/ActiveTween.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace ng {

class TweenRunner final : public Component {
public:
    void Add(std::unique_ptr<ActiveTween> tween);
    // Ends every tween without onComplete; a shake puts the rotation back.
    void StopAll();
    bool IsTweening() const;

    void Update() override;

private:
    // Both return false when a callback took the runner down with it: touch nothing after that.
    bool BeginTween(ActiveTween& tween, const Handle<TweenRunner>& self);
    bool StepTween(ActiveTween& tween, const Handle<TweenRunner>& self);
    void DropRunning(const ActiveTween& newcomer);
    void Compact();

    // Owned one by one so a tween stays put while its callback starts others.
    std::vector<std::unique_ptr<ActiveTween>> tweens;
    bool walking = false; // ended tweens are freed after the walk, never under a running callback
};

} // namespace ng
