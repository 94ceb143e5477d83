#pragma once
// An animator's parameters and current state, as game code drives them: triggers, bools
// and floats by name, and states played by name. What the parameters look like on screen
// is the renderer's business (procedural poses keyed by the same names).

#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace ng {

class Animator : public Component {
public:
    // A trigger stays set until the animation consumes it (ConsumeTrigger) or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool ConsumeTrigger(std::string_view name);
    // The trigger set most recently (the pose a monster is in), empty before any.
    const std::string& LastTrigger() const { return lastTrigger; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Plays a state by name from a normalised time (0..1).
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& CurrentState() const { return state; }
    float NormalizedTime() const { return stateTime; }
    float speed = 1;

private:
    std::map<std::string, bool, std::less<>> triggers;
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, float, std::less<>> floats;
    std::string lastTrigger;
    std::string state;
    float stateTime = 0;
};

} // namespace ng
