/*
 * Keeps a list of named states and folds them into one ControllerEffects value that callers read
 * by reference. Adding, switching and advancing all end in Recombine, which rebuilds the totals
 * from neutral values, so nothing is left over from a state that went off. Multipliers count as
 * soon as a state is on, while sway follows a fade that moves only in Advance, so a swaying state
 * needs that call each frame to appear and to die away.
 */
#include "engine/character/ControllerStates.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <cmath>
#include <string>
#include <utility>

namespace ng {

namespace {

// A slow swell with a faster ripple on top, within -1..1: one plain sine reads as mechanical.
float Wave(double turns) {
    constexpr double TwoPi = 6.283185307179586;
    // The weights add up to 1, which keeps the sum within -1..1. The ripple's 1.1 radian shift
    // means the wave doesn't start at zero: at 0 turns it gives 0.3 * sin(1.1), about 0.27.
    return static_cast<float>(0.7 * std::sin(TwoPi * turns) + 0.3 * std::sin(TwoPi * 2.3 * turns + 1.1));
}

} // namespace

ControllerStates::ControllerStates() {
    Add(Run());
    Add(Drunk());
}

ControllerState ControllerStates::Run() {
    ControllerState run;
    run.name = "Run";
    run.speedMultiplier = 2.0f;
    run.strideMultiplier = 1.5f; // longer strides, yet quicker steps than walking
    run.footstepVolumeMultiplier = 1.3f;
    return run;
}

ControllerState ControllerStates::Drunk() {
    ControllerState drunk;
    drunk.name = "Drunk";
    drunk.speedMultiplier = 0.85f;
    drunk.strideMultiplier = 0.8f;
    drunk.lookSensitivityMultiplier = 0.8f;
    drunk.sway = true;
    drunk.swayAmount = 1.0f;
    return drunk;
}

ControllerStates::Entry* ControllerStates::FindEntry(std::string_view name) {
    for (Entry& entry : entries) {
        if (entry.state.name == name) return &entry;
    }
    return nullptr;
}

const ControllerState* ControllerStates::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.state.name == name) return &entry.state;
    }
    return nullptr;
}

void ControllerStates::Add(ControllerState state) {
    if (Entry* existing = FindEntry(state.name)) {
        // Only the settings are replaced; active, fade and phase stay, so a state redefined while
        // swaying carries on from the same point of its wave.
        existing->state = std::move(state);
    } else {
        entries.push_back(Entry{std::move(state)});
    }
    Recombine();
}

bool ControllerStates::Set(std::string_view name, bool on) {
    Entry* entry = FindEntry(name);
    if (!entry) {
        Log::Warning("controller state \"" + std::string(name) + "\" was never added");
        return false;
    }
    entry->active = on;
    Recombine();
    return true;
}

bool ControllerStates::IsActive(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.state.name == name) return entry.active;
    }
    return false;
}

void ControllerStates::DeactivateAll() {
    for (Entry& entry : entries) entry.active = false;
    Recombine();
}

void ControllerStates::Advance(float deltaTime) {
    for (Entry& entry : entries) {
        const ControllerState& state = entry.state;
        if (!state.sway) continue;
        const float target = entry.active ? 1.0f : 0.0f;
        if (state.swayFadeSeconds <= 0) {
            entry.fade = target;
        } else {
            const float step = deltaTime / state.swayFadeSeconds;
            // Both branches stop at the target. With a fade of 1.5 seconds and a frame of 0.3, the
            // step is 0.2, so 0.9 becomes 1 and not 1.1; a fade already at its target stays there.
            entry.fade = entry.fade < target ? std::fmin(entry.fade + step, target) : std::fmax(entry.fade - step, target);
        }
        // The phase stands still while no sway shows, so the next one resumes the wave where it
        // stopped.
        if (entry.fade > 0) entry.phase += static_cast<double>(deltaTime) * state.swayFrequency;
    }
    Recombine();
}

void ControllerStates::Recombine() {
    effects = ControllerEffects{};
    for (const Entry& entry : entries) {
        const ControllerState& state = entry.state;
        if (entry.active) {
            effects.speedMultiplier *= state.speedMultiplier;
            effects.strideMultiplier *= state.strideMultiplier;
            effects.footstepVolumeMultiplier *= state.footstepVolumeMultiplier;
            effects.lookSensitivityMultiplier *= state.lookSensitivityMultiplier;
        }
        // The fade decides here, not the active flag: a state just switched off loses its
        // multipliers at once but sways on until its fade reaches 0.
        if (!state.sway || entry.fade <= 0) continue;
        // Half faded in, Drunk has strength 1 * 0.5, so its 8 degree roll reaches 4 at most.
        const float strength = Mathf::Clamp01(state.swayAmount) * entry.fade;
        // Each channel rides the wave at its own offset, so roll, turn and stagger never line up.
        effects.swayRoll += strength * state.swayRollDegrees * Wave(entry.phase);
        effects.swayYaw += strength * state.swayYawDegrees * Wave(entry.phase * 0.8 + 0.31);
        effects.swayWobble += strength * state.swayWobbleDegrees * Wave(entry.phase * 0.6 + 0.57);
        effects.swayStride += strength * state.swayStrideJitter * Wave(entry.phase * 1.7 + 0.13);
    }
}

} // namespace ng
