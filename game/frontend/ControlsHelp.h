#pragma once
// The desktop controls in the player's words, one line each, with the keys the player
// has bound (the loading screen shows them beside the objective).

#include <string>
#include <vector>

namespace ng::ControlsHelp {

// Walk, look, use, sprint, the monster's eyes and pause on the keyboard and the mouse.
std::vector<std::string> KeyboardLines();
// The same on the gamepad.
std::vector<std::string> GamepadLines();
// A phone's: its taps, where there are no keys.
std::vector<std::string> TouchLines();

} // namespace ng::ControlsHelp
