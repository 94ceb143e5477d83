#pragma once
// A stable name for every key and gamepad button ("W", "LeftShift", "JoystickA"): what
// settings store a key as, so that a stored binding survives a reordering of the codes.
// These are identifiers, not words for the player.

#include "engine/input/KeyCode.h"

#include <optional>
#include <string_view>

namespace ng {

// "None" for KeyCode::None; empty for anything outside the codes.
std::string_view KeyName(KeyCode key);
// Nothing for a name that is no key (and for "None").
std::optional<KeyCode> KeyFromName(std::string_view name);
// A key of the keyboard, not a gamepad button and not KeyCode::None.
bool IsKeyboardKey(KeyCode key);

} // namespace ng
