#include "engine/animation/Animator.h"

namespace ng {

namespace {
template <typename Map, typename Value>
void Put(Map& map, std::string_view name, Value value) {
    const auto it = map.find(name);
    if (it != map.end()) {
        it->second = value;
    } else {
        map.emplace(std::string(name), value);
    }
}
} // namespace

void Animator::SetTrigger(std::string_view name) {
    Put(triggers, name, true);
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

bool Animator::ConsumeTrigger(std::string_view name) {
    const auto it = triggers.find(name);
    if (it == triggers.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::SetBool(std::string_view name, bool value) { Put(bools, name, value); }

bool Animator::GetBool(std::string_view name) const {
    const auto it = bools.find(name);
    return it != bools.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) { Put(floats, name, value); }

float Animator::GetFloat(std::string_view name) const {
    const auto it = floats.find(name);
    return it != floats.end() ? it->second : 0.0f;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    state = name;
    stateTime = normalizedTime;
}

} // namespace ng
