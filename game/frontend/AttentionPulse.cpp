/*
 * Start records the button's size, and Update scales from that record, never from the current
 * size, so the growth does not add up over frames. The animator serves only as an on/off switch
 * here.
 */
#include "game/frontend/AttentionPulse.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>
#include <numbers>

namespace ng {

void AttentionPulse::Start() {
    if (!animator) animator = Handle<Animator>(gameObject().GetComponent<Animator>());
    layout = Handle<RectLayout>(gameObject().GetComponent<RectLayout>());
    if (layout) restingSize = layout->size;
}

void AttentionPulse::Update() {
    RectLayout* box = layout.Get();
    if (!box) return;
    const Animator* states = animator.Get();
    if (!states || !states->enabled()) {
        // The size is put back once; later resting frames leave it alone.
        if (resting) return;
        resting = true;
        beat = 0;
        box->size = restingSize;
        return;
    }
    resting = false;
    beat = std::fmod(beat + Time::unscaledDeltaTime(), PeriodSeconds);
    // Runs from 1 at beat 0 to 1.06 at 0.6 s and back to 1 at 1.2 s, so the wrap of beat does not
    // show.
    const float grow = 1 + Growth * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * beat / PeriodSeconds));
    box->size = {restingSize.x * grow, restingSize.y * grow};
}

} // namespace ng
