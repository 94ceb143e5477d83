#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to how far
// along its value is. Pure functions, so sounds and lights can share them with tweens.

namespace ng {

enum class EaseType {
    linear,
    easeInQuad,     // starts slow
    easeOutQuad,    // ends slow
    easeInOutQuad,  // slow at both ends; the default for doors and drawers
    easeInOutSine,  // softer than quad at both ends
    easeOutBack,    // overshoots by about a tenth, then settles: a slammed lid
};

// t is clamped to 0..1; every curve is exactly 0 at t = 0 and exactly 1 at t = 1, so a
// tween that ends lands on its target without drift.
float Ease(EaseType type, float t);

} // namespace ng
