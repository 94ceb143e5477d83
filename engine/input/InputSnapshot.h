#pragma once
// What a backend reports for one frame. A backend collects its platform's events between
// frames and hands them over here once per frame; the input system turns two successive
// snapshots into this frame's presses and releases.
//
// Held state alone would lose a key pressed and released between two frames, so a
// backend also flags every key that went down (or up) at least once since the last
// snapshot. Everything is fixed-size: filling a snapshot never allocates.

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/Vector2.h"

#include <array>
#include <bitset>

namespace ng {

struct InputSnapshot {
    static constexpr int MaxTouches = 10;
    static constexpr int MouseButtonCount = 5;

    std::bitset<KeyCodeCount> keysHeld;
    std::bitset<KeyCodeCount> keysPressed;  // went down since the previous snapshot
    std::bitset<KeyCodeCount> keysReleased; // went up since the previous snapshot

    std::bitset<MouseButtonCount> mouseHeld;
    std::bitset<MouseButtonCount> mousePressed;
    std::bitset<MouseButtonCount> mouseReleased;

    Vector2 mousePosition; // screen pixels, origin at the bottom-left
    Vector2 mouseDelta;    // motion since the previous snapshot, +y up
    Vector2 scrollDelta;   // wheel steps since the previous snapshot, +y away from the user

    // Gamepad sticks in -1..1, +y pushed away from the player, dead zone not yet applied.
    Vector2 leftStick;
    Vector2 rightStick;

    std::array<Touch, MaxTouches> touches{};
    int touchCount = 0;

    bool backPressed = false; // the platform's own back action (Android's back button)
};

} // namespace ng
