#pragma once
// An input backend driven by code: tests and bots press keys, move the mouse and the
// sticks, and touch the screen, either right away or from a timeline of actions.
//
// Everything set here shows from the next frame on. Held keys, sticks and fingers stay
// until changed; a mouse move, a scroll, a tap and the back button last one frame.

#include "engine/input/FingerTrack.h"
#include "engine/input/InputBackend.h"
#include "engine/input/PendingInput.h"

#include <functional>
#include <vector>

namespace ng {

class ScriptedInput final : public InputBackend {
public:
    using Action = std::function<void(ScriptedInput&)>;

    ScriptedInput();

    // Keys and gamepad buttons.
    void Press(KeyCode key);
    void Release(KeyCode key);
    // Down and up again before the next frame: that frame sees both edges, never the key held.
    void Tap(KeyCode key);
    void ReleaseAllKeys();

    // Mouse (0 left, 1 right, 2 middle).
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void ClickMouseButton(int button);
    void SetMousePosition(Vector2 pixels);
    // Motion added to the next frame only.
    void MoveMouse(Vector2 delta);
    // Motion reported on every frame from the next one until changed (a steady turn).
    void SetMouseMotionEachFrame(Vector2 delta);
    void Scroll(Vector2 steps);

    // Gamepad sticks, -1..1 each way.
    void SetLeftStick(Vector2 value);
    void SetRightStick(Vector2 value);

    // Fingers. A finger reports Began on its first frame, then Moved or Stationary, then
    // Ended (or Canceled) once, on the frame after it was lifted.
    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    // Began on the next frame and Ended `framesHeld` frames after that (at least one).
    void TapTouch(int fingerId, Vector2 position, int framesHeld = 1);

    // The platform's back button, on the next frame.
    void PressBack();

    // Timeline: an action runs just before the frame it is due in is reported, so its
    // effect shows in that same frame. Zero means the next frame; actions due together run
    // in the order they were scheduled.
    void AfterFrames(int frames, Action action);
    void AfterSeconds(float seconds, Action action);
    bool HasPendingActions() const { return !timeline.empty(); }

    int FramesReported() const { return framesReported; }
    double ScriptTime() const { return scriptTime; }
    // What the game last asked for.
    bool CursorLocked() const { return cursorLocked; }

    void Capture(InputSnapshot& frame, float unscaledDeltaTime) override;
    void SetCursorLocked(bool locked) override { cursorLocked = locked; }

private:
    struct Finger : FingerTrack {
        int id = 0;
        bool finished = false; // its last report went out
    };
    struct Timed {
        int dueFrame = -1;      // used when not negative
        double dueTime = 0;
        Action action;
    };

    Finger* FindFinger(int fingerId);
    void RunDueActions();
    void ReportFingers(InputSnapshot& frame);

    PendingInput pending;
    Vector2 leftStick;
    Vector2 rightStick;
    Vector2 motionEachFrame;
    bool cursorLocked = false;

    std::vector<Finger> fingers;
    std::vector<Timed> timeline;
    std::vector<Timed> due;
    int framesReported = 0;
    double scriptTime = 0;
};

} // namespace ng
