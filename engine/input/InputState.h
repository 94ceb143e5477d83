#pragma once
// The input of the current frame as the game reads it: what is held, what went down or
// up this frame, and the named axes. Fed one backend snapshot per frame.

#include "engine/input/InputActions.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSnapshot.h"

namespace ng {

class InputState {
public:
    // Takes this frame's snapshot; the key-driven axes ramp by the real frame length.
    void Advance(const InputSnapshot& next, float unscaledDeltaTime);
    // Forgets everything held, as if every key had been let go before this frame.
    void Reset();

    bool Key(KeyCode key) const { return Valid(key) && current.keysHeld[KeyIndex(key)]; }
    bool KeyDown(KeyCode key) const { return Valid(key) && keysDown[KeyIndex(key)]; }
    bool KeyUp(KeyCode key) const { return Valid(key) && keysUp[KeyIndex(key)]; }
    bool AnyKey() const { return current.keysHeld.any() || current.mouseHeld.any(); }
    bool AnyKeyDown() const { return keysDown.any() || mouseDown.any(); }

    bool MouseButton(int button) const { return Valid(button) && current.mouseHeld[button]; }
    bool MouseButtonDown(int button) const { return Valid(button) && mouseDown[button]; }
    bool MouseButtonUp(int button) const { return Valid(button) && mouseUp[button]; }
    Vector2 MousePosition() const { return current.mousePosition; }
    Vector2 ScrollDelta() const { return current.scrollDelta; }

    // Keys ramped and added to the stick, within -1..1; the mouse axes are this frame's motion.
    float Axis(InputAxis axis) const;
    // Keys as -1, 0 or 1 and the stick as read (past its dead zone), within -1..1.
    float AxisRaw(InputAxis axis) const;

    int TouchCount() const { return current.touchCount; }
    const Touch& TouchAt(int index) const { return current.touches[index]; }

    // Escape, the gamepad's B, or the platform's back button, this frame.
    bool BackDown() const;

    // The action's key or its gamepad button is held / went down this frame; never while
    // the actions are suspended.
    bool Action(ActionId action) const;
    bool ActionDown(ActionId action) const;

    InputSettings settings;
    InputActions actions;

private:
    static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
    static bool Valid(int button) { return button >= 0 && button < InputSnapshot::MouseButtonCount; }
    // The walk actions' keys, the arrows and the d-pad, as -1, 0 or 1.
    float KeysHorizontal() const;
    float KeysVertical() const;
    Vector2 PastDeadZone(Vector2 stick) const;
    float LookAxis(float mouse, float stick) const;
    float Ramp(float value, float target, float deltaTime) const;

    InputSnapshot current;
    std::bitset<KeyCodeCount> keysDown;
    std::bitset<KeyCodeCount> keysUp;
    std::bitset<InputSnapshot::MouseButtonCount> mouseDown;
    std::bitset<InputSnapshot::MouseButtonCount> mouseUp;
    float rampedHorizontal = 0;
    float rampedVertical = 0;
    float frameLength = 0;
};

} // namespace ng
