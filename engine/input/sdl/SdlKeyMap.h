#pragma once
// How SDL's keys, mouse buttons and gamepad buttons translate into the engine's codes.

#include "engine/input/KeyCode.h"

#include <SDL.h>

namespace ng {

// Keys go by their place on the keyboard, not the letter printed on them, so walking
// stays under the left hand on any layout. KeyCode::None for keys the engine leaves out.
KeyCode KeyFromScancode(SDL_Scancode scancode);

// A gamepad button reports as its own code and, where the game listens to a keyboard key
// for the same action, as that key too: A uses (E), Start pauses (Escape), a pressed left
// stick sprints (left Shift). `alias` is KeyCode::None where there is no such key.
struct PadButtonKeys {
    KeyCode button = KeyCode::None;
    KeyCode alias = KeyCode::None;
};
PadButtonKeys KeysFromPadButton(SDL_GameControllerButton button);

// 0 left, 1 right, 2 middle, 3 and 4 the side buttons; -1 for anything else.
int MouseButtonFromSdl(Uint8 button);

} // namespace ng
