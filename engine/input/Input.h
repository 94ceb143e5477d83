#pragma once
// What game code reads: the keys, buttons, axes and touches of this frame, from the
// running input system. With no input system everything reads as untouched.
//
// Axes: "Horizontal" and "Vertical" (-1..1: the walk actions' keys, WASD unless rebound,
// the arrows, d-pad, left stick), "Mouse X" and "Mouse Y" (this frame's mouse motion, +y
// up, never scaled by frame time, plus the right stick at a rate per second),
// "Mouse ScrollWheel".

#include "engine/input/InputActions.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/Vector2.h"

#include <string_view>

namespace ng {

class Input {
public:
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // An action of the input system's table (InputActions): its key or gamepad button.
    static bool GetAction(ActionId action);
    static bool GetActionDown(ActionId action);

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);

    // Escape, the gamepad's B or the platform's back button went down this frame.
    static bool backKeyDown();

    static void SetCursorLocked(bool locked);
    static bool IsCursorLocked();
};

} // namespace ng
