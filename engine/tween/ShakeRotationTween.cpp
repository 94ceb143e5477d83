#include "engine/tween/ShakeRotationTween.h"

#include <cmath>

namespace ng {

namespace {

// Spreads neighbouring seeds far apart, so seed 1 and seed 2 do not shake alike.
uint32_t Scramble(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace

ShakeRotationTween::ShakeRotationTween(ShakeRotationArgs& args)
    : ActiveTween(Channel::Shake, args), amount(args.amount), space(args.space),
      frequency(args.frequency > 0 ? args.frequency : 0) {
    for (size_t i = 0; i < phases.size(); ++i) {
        const uint32_t bits = Scramble(args.seed * 0x9e3779b9U + static_cast<uint32_t>(i) + 1);
        phases[i] = static_cast<float>(bits >> 8) / 16777216.0f * 2 * Mathf::Pi;
    }
}

float ShakeRotationTween::Wave(int axis, float seconds) const {
    // Two sines at an irrational ratio never line up, so the wobble does not read as a loop.
    const float w = 2 * Mathf::Pi * frequency * seconds;
    return 0.7f * std::sin(w + phases[2 * axis]) + 0.3f * std::sin(1.618034f * w + phases[2 * axis + 1]);
}

void ShakeRotationTween::TakeBack(Transform& target) {
    // If something else set the rotation since our last swing, that is the new resting
    // rotation; putting our old base back would undo it.
    if (holding && target.localRotation == written) target.localRotation = base;
    holding = false;
}

void ShakeRotationTween::BeforeFrame(Transform& target) { TakeBack(target); }

void ShakeRotationTween::Cancel(Transform& target) { TakeBack(target); }

float ShakeRotationTween::Write(Transform& target, float fraction, float eased) {
    TakeBack(target);
    if (fraction >= 1) return eased; // the swing has died out: leave the rotation at rest
    base = target.localRotation;
    const float strength = 1 - eased;
    const float seconds = fraction * Duration();
    const Vector3 swing{amount.x * Wave(0, seconds), amount.y * Wave(1, seconds), amount.z * Wave(2, seconds)};
    const Quaternion offset = Quaternion::Euler(swing * strength);
    if (space == Space::Self) {
        target.localRotation = (base * offset).Normalized();
    } else {
        target.SetRotation(offset * target.Rotation());
    }
    written = target.localRotation;
    holding = true;
    return eased;
}

} // namespace ng
