#pragma once
// The named states of a controller, which of them are on, and what they add up to.
// Starts with "Run" (twice the speed) and "Drunk" (swaying); the game may add its own.

#include "engine/character/ControllerEffects.h"
#include "engine/character/ControllerState.h"

#include <string_view>
#include <vector>

namespace ng {

class ControllerStates {
public:
    ControllerStates();

    // Adds a state, or replaces the one of the same name (which keeps being on or off).
    void Add(ControllerState state);
    // False (and a warning) for a name never added.
    bool Set(std::string_view name, bool on);
    bool IsActive(std::string_view name) const;
    const ControllerState* Find(std::string_view name) const;
    void DeactivateAll();

    // Moves the sway waves and fades along by this frame's length.
    void Advance(float deltaTime);
    const ControllerEffects& Effects() const { return effects; }

    static ControllerState Run();
    static ControllerState Drunk();

private:
    struct Entry {
        ControllerState state;
        bool active = false;
        float fade = 0;   // 0..1 share of the sway shown now
        double phase = 0; // waves travelled so far
    };

    Entry* FindEntry(std::string_view name);
    void Recombine();

    std::vector<Entry> entries;
    ControllerEffects effects;
};

} // namespace ng
