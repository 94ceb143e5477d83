/*
 * Turns SDL's identifiers for keys, gamepad buttons and mouse buttons into the engine's own codes.
 * There are three independent lookups, which keep no state and can be called in any order. An
 * input without a mapping is not an error: it comes back as KeyCode::None, an empty key pair or
 * -1, and the caller has to expect that.
 */
#include "engine/input/sdl/SdlKeyMap.h"

namespace ng {

namespace {

// Works only while KeyCode keeps A to Z, Alpha1 to Alpha9 and F1 to F12 as unbroken ascending
// runs. SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A, so it becomes KeyCode::A + 2; a value inserted
// into a run would shift the keys after it.
KeyCode Offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

} // namespace

KeyCode KeyFromScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    // SDL numbers the top row 1..9 then 0, as it sits on the keyboard.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    // The range stops at F12 because SDL does not number F13 directly after it.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    switch (scancode) {
    // SDL places 0 after 9, so stretching the digit range over it would give whatever KeyCode
    // follows Alpha9.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_RETURN:
    // Both Enter keys share one code, so a reader of the KeyCode cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
    }
}

// A single value in the braces fills `button` and leaves `alias` at its default, KeyCode::None.
PadButtonKeys KeysFromPadButton(SDL_GameControllerButton button) {
    switch (button) {
    // A and the left stick's click are the game's actions' own buttons (use, sprint); a
    // keyboard twin would also fire whatever action the player moved that key to.
    case SDL_CONTROLLER_BUTTON_A: return {KeyCode::JoystickA};
    // B is already the back key for the engine; no keyboard twin needed.
    case SDL_CONTROLLER_BUTTON_B: return {KeyCode::JoystickB};
    case SDL_CONTROLLER_BUTTON_X: return {KeyCode::JoystickX};
    case SDL_CONTROLLER_BUTTON_Y: return {KeyCode::JoystickY};
    case SDL_CONTROLLER_BUTTON_BACK: return {KeyCode::JoystickBack};
    case SDL_CONTROLLER_BUTTON_START: return {KeyCode::JoystickStart, KeyCode::Escape};
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return {KeyCode::JoystickLeftStick};
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return {KeyCode::JoystickRightStick};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return {KeyCode::JoystickLeftBumper};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return {KeyCode::JoystickRightBumper};
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return {KeyCode::JoystickDpadUp};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return {KeyCode::JoystickDpadDown};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return {KeyCode::JoystickDpadLeft};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return {KeyCode::JoystickDpadRight};
    default: return {};
    }
}

int MouseButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    // SDL counts left, middle, right as 1, 2, 3, so subtracting one would swap right and middle;
    // right (3) has to become 1.
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
    }
}

} // namespace ng
