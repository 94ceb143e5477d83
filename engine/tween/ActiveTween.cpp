/*
 * Keeps a tween's clock and its begun and over flags, leaving the motion to the derived kinds.
 */
#include "engine/tween/ActiveTween.h"

namespace ng {

bool ActiveTween::Tick(float seconds) {
    elapsed += seconds;
    return elapsed >= delay;
}

float ActiveTween::Fraction() const {
    if (duration <= 0) return 1;
    // With delay 1 and duration 2, 2 elapsed seconds give 0.5.
    const double run = (elapsed - delay) / duration;
    return run >= 1 ? 1.0f : (run <= 0 ? 0.0f : static_cast<float>(run));
}

void ActiveTween::Begin(Transform& target) {
    begun = true;
    Capture(target);
}

void ActiveTween::Stop(Transform& target) {
    if (over) return;
    over = true;
    if (begun) Cancel(target);
}

} // namespace ng
