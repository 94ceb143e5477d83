#pragma once
// The simulator's finger on the screens of the scene chain: it presses a screen's button
// by its name the way a player would, moving the mouse over it and clicking, so the
// interface's own rules (shown, interactable, on top) decide what happens.

#include <string_view>

namespace ng {
class GameObject;
class ScriptedInput;
} // namespace ng

namespace ng::sim {

class ScreenPresser {
public:
    explicit ScreenPresser(ScriptedInput& input) : input(input) {}

    // The named button of the active scene, when it shows.
    static GameObject* Shown(std::string_view name);
    // Clicks it; false when it does not show.
    bool Press(std::string_view name);
    // Lets go of whatever a bot held (keys, a steady turn of the mouse).
    void LetGo();

private:
    ScriptedInput& input;
};

} // namespace ng::sim
