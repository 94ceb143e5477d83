/*
 * Maps key codes to text and back through one table whose positions are the codes themselves: a
 * code is a bounds-checked index, a name is found by a linear, case-sensitive search.
 */
#include "engine/input/KeyNames.h"

#include <array>

namespace ng {

namespace {

// In the order of KeyCode.
constexpr std::array<std::string_view, KeyCodeCount> Names{
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Space", "Escape", "Return", "Tab", "Backspace", "Delete",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "JoystickA", "JoystickB", "JoystickX", "JoystickY",
    "JoystickLeftBumper", "JoystickRightBumper",
    "JoystickBack", "JoystickStart",
    "JoystickLeftStick", "JoystickRightStick",
    "JoystickDpadUp", "JoystickDpadDown", "JoystickDpadLeft", "JoystickDpadRight",
};
// Too few names would leave empty views at the end of the array, so checking the last one catches
// a missing entry; two names swapped in the middle would still pass.
static_assert(Names.back() == "JoystickDpadRight", "a key name for every code, in order");

} // namespace

std::string_view KeyName(KeyCode key) {
    const auto index = KeyIndex(key);
    return index < Names.size() ? Names[index] : std::string_view();
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (size_t i = 1; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

// Relies on KeyCode listing the keyboard between None and JoystickA; a keyboard key added after
// JoystickA would not count as one.
bool IsKeyboardKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::JoystickA; }

} // namespace ng
