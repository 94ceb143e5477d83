/*
 * Keeps an animator's named values in maps and answers queries from them. Reading a name that was
 * never set gives false or zero and adds no entry.
 */
#include "engine/animation/Animator.h"

#include "engine/core/NameMap.h"

namespace ng {

void Animator::SetTrigger(std::string_view name) {
    SetByName(triggers, name, true);
    lastTrigger = name;
}

void Animator::ResetTrigger(std::string_view name) {
    const auto it = triggers.find(name);
    if (it != triggers.end()) it->second = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const auto it = triggers.find(name);
    return it != triggers.end() && it->second;
}

// Reads and clears in one call, so a trigger set twice before it is consumed still gives a single
// true. LastTrigger is unaffected.
bool Animator::ConsumeTrigger(std::string_view name) {
    const auto it = triggers.find(name);
    if (it == triggers.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::SetBool(std::string_view name, bool value) { SetByName(bools, name, value); }

bool Animator::GetBool(std::string_view name) const {
    const auto it = bools.find(name);
    return it != bools.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) { SetByName(floats, name, value); }

float Animator::GetFloat(std::string_view name) const {
    const auto it = floats.find(name);
    return it != floats.end() ? it->second : 0.0f;
}

// Starts over even if the state is already current. The time is stored as given, without clamping
// to 0..1.
void Animator::Play(std::string_view name, float normalizedTime) {
    state = name;
    stateTime = normalizedTime;
}

} // namespace ng
