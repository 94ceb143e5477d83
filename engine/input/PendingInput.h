#pragma once
// What an input backend gathers between two frames and hands over whole: the keys and
// mouse buttons held, with what went down and up since the last frame (a press and its
// release in one frame both count), where the mouse is, how far it moved and scrolled,
// and the back key. Handing it over starts the next frame's gathering.

#include "engine/input/InputSnapshot.h"

#include <bitset>

namespace ng {

struct PendingInput {
    std::bitset<KeyCodeCount> keysHeld, keysPressed, keysReleased;
    std::bitset<InputSnapshot::MouseButtonCount> mouseHeld, mousePressed, mouseReleased;
    Vector2 mousePosition;
    Vector2 mouseMotion; // summed over the frame
    Vector2 scroll;      // summed over the frame
    bool backPressed = false;

    // Holds exactly `now`, noting every key that went down or up on the way.
    void HoldKeys(const std::bitset<KeyCodeCount>& now) {
        keysPressed |= now & ~keysHeld;
        keysReleased |= keysHeld & ~now;
        keysHeld = now;
    }
    void SetKey(size_t key, bool down) {
        auto now = keysHeld;
        now.set(key, down);
        HoldKeys(now);
    }
    void SetMouseButton(size_t button, bool down) {
        if (mouseHeld[button] == down) return;
        mouseHeld.set(button, down);
        (down ? mousePressed : mouseReleased).set(button);
    }
    void ReleaseMouseButtons() {
        mouseReleased |= mouseHeld;
        mouseHeld.reset();
    }

    // Writes this frame's keys, buttons, mouse and back key into `frame`, then clears what
    // belongs to one frame only.
    void HandTo(InputSnapshot& frame) {
        frame.keysHeld = keysHeld;
        frame.keysPressed = keysPressed;
        frame.keysReleased = keysReleased;
        frame.mouseHeld = mouseHeld;
        frame.mousePressed = mousePressed;
        frame.mouseReleased = mouseReleased;
        frame.mousePosition = mousePosition;
        frame.mouseDelta = mouseMotion;
        frame.scrollDelta = scroll;
        frame.backPressed = backPressed;
        keysPressed.reset();
        keysReleased.reset();
        mousePressed.reset();
        mouseReleased.reset();
        mouseMotion = scroll = Vector2::Zero();
        backPressed = false;
    }
};

} // namespace ng
