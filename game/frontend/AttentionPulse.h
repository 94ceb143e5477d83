#pragma once
// The attention animation of a button that invites a press (the level selection's Play):
// while its animator is enabled the button slowly grows and shrinks a little; with the
// animator disabled it rests at its own size.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectLayout.h"

namespace ng {

class Animator;

class AttentionPulse : public Component {
public:
    static constexpr float PeriodSeconds = 1.2f;
    static constexpr float Growth = 0.06f; // of the button's size, at the top of a beat

    Handle<Animator> animator; // none: the animator on this object

    void Start() override;
    void Update() override;

private:
    Handle<RectLayout> layout;
    UiPoint restingSize;
    float beat = 0; // seconds into the current beat
    bool resting = true;
};

} // namespace ng
