#pragma once
// Every key and gamepad button the engine can report. Mouse buttons are numbered apart
// (0 left, 1 right, 2 middle), so this list stays about keys.
//
// The gamepad buttons follow the common layout: A is the bottom face button, B the right.

#include <cstddef>

namespace ng {

enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Escape, Return, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    JoystickA, JoystickB, JoystickX, JoystickY,
    JoystickLeftBumper, JoystickRightBumper,
    JoystickBack, JoystickStart,
    JoystickLeftStick, JoystickRightStick,
    JoystickDpadUp, JoystickDpadDown, JoystickDpadLeft, JoystickDpadRight,
    Count // not a key: the size of per-key tables
};

inline constexpr std::size_t KeyCodeCount = static_cast<std::size_t>(KeyCode::Count);

constexpr std::size_t KeyIndex(KeyCode key) { return static_cast<std::size_t>(key); }

} // namespace ng
