/*
 * Plays code-driven input into frame snapshots. The setters only change stored state: keys and
 * mouse in a PendingInput, fingers in a list, sticks in plain fields. Capture then advances the
 * frame count and clock, runs the actions that are due, and copies the state out. Because actions
 * call the same setters before that copy, their effect lands in the frame being captured.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace ng {

namespace {

bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
bool ValidButton(int button) { return button >= 0 && button < InputSnapshot::MouseButtonCount; }

// Frame lengths summed in single precision drift; a due time this close counts as reached.
constexpr double TimeSlack = 1e-6;

} // namespace

ScriptedInput::ScriptedInput() {
    fingers.reserve(InputSnapshot::MaxTouches);
}

void ScriptedInput::Press(KeyCode key) {
    if (ValidKey(key)) pending.SetKey(KeyIndex(key), true);
}

void ScriptedInput::Release(KeyCode key) {
    if (ValidKey(key)) pending.SetKey(KeyIndex(key), false);
}

// Down and up within one frame: pressed and released both, held at neither end.
void ScriptedInput::Tap(KeyCode key) {
    if (!ValidKey(key)) return;
    // Lets go of a key that was held, then sets both edges directly: going through SetKey would
    // note no press for a key already down.
    pending.SetKey(KeyIndex(key), false);
    pending.keysPressed.set(KeyIndex(key));
    pending.keysReleased.set(KeyIndex(key));
}

// An empty set makes HoldKeys note a release for each key still held.
void ScriptedInput::ReleaseAllKeys() { pending.HoldKeys({}); }

void ScriptedInput::PressMouseButton(int button) {
    if (ValidButton(button)) pending.SetMouseButton(static_cast<size_t>(button), true);
}

void ScriptedInput::ReleaseMouseButton(int button) {
    if (ValidButton(button)) pending.SetMouseButton(static_cast<size_t>(button), false);
}

void ScriptedInput::ClickMouseButton(int button) {
    if (!ValidButton(button)) return;
    pending.SetMouseButton(static_cast<size_t>(button), false);
    pending.mousePressed.set(static_cast<size_t>(button));
    pending.mouseReleased.set(static_cast<size_t>(button));
}

// Adds no motion: the frame's mouse delta comes only from MoveMouse and the steady motion.
void ScriptedInput::SetMousePosition(Vector2 pixels) { pending.mousePosition = pixels; }
void ScriptedInput::MoveMouse(Vector2 delta) { pending.mouseMotion += delta; }
void ScriptedInput::SetMouseMotionEachFrame(Vector2 delta) { motionEachFrame = delta; }
void ScriptedInput::Scroll(Vector2 steps) { pending.scroll += steps; }
void ScriptedInput::SetLeftStick(Vector2 value) { leftStick = value; }
void ScriptedInput::SetRightStick(Vector2 value) { rightStick = value; }
void ScriptedInput::PressBack() { pending.backPressed = true; }

// Skips lifting fingers, so an id can go down again while its earlier touch still waits for its
// last report.
ScriptedInput::Finger* ScriptedInput::FindFinger(int fingerId) {
    for (Finger& finger : fingers) {
        if (finger.id == fingerId && !finger.lifting) return &finger;
    }
    return nullptr;
}

void ScriptedInput::BeginTouch(int fingerId, Vector2 position) {
    if (FindFinger(fingerId)) {
        Log::Warning("scripted finger " + std::to_string(fingerId) + " is already down");
        return;
    }
    // Lifting fingers still count here until reported, which keeps touchCount within MaxTouches in
    // ReportFingers.
    if (static_cast<int>(fingers.size()) >= InputSnapshot::MaxTouches) {
        Log::Warning("scripted input holds at most " + std::to_string(InputSnapshot::MaxTouches) + " fingers");
        return;
    }
    fingers.push_back(Finger{{position, position}, fingerId});
}

void ScriptedInput::MoveTouch(int fingerId, Vector2 position) {
    if (Finger* finger = FindFinger(fingerId)) finger->position = position;
}

void ScriptedInput::EndTouch(int fingerId) {
    if (Finger* finger = FindFinger(fingerId)) finger->lifting = true;
}

void ScriptedInput::CancelTouch(int fingerId) {
    if (Finger* finger = FindFinger(fingerId)) {
        finger->lifting = true;
        finger->canceled = true;
    }
}

void ScriptedInput::TapTouch(int fingerId, Vector2 position, int framesHeld) {
    BeginTouch(fingerId, position);
    // At least one frame, since an action due in the very next frame would lift the finger before
    // it was ever reported as down.
    AfterFrames(std::max(framesHeld, 1), [fingerId](ScriptedInput& input) { input.EndTouch(fingerId); });
}

void ScriptedInput::AfterFrames(int frames, Action action) {
    // With 4 frames reported, a delay of 0 gives 5, the number the next Capture counts up to
    // before it runs actions; a delay of 2 gives 7.
    timeline.push_back(Timed{framesReported + 1 + std::max(frames, 0), 0, std::move(action)});
}

void ScriptedInput::AfterSeconds(float seconds, Action action) {
    // The -1 marks the entry as timed by seconds, so RunDueActions ignores its frame.
    timeline.push_back(Timed{-1, scriptTime + std::max(seconds, 0.0f), std::move(action)});
}

// Splits the timeline in one pass, keeping the order of both halves, and runs the due half only
// afterwards: an action may append to the timeline, which could move its storage during the loop.
void ScriptedInput::RunDueActions() {
    due.clear();
    size_t kept = 0;
    for (size_t i = 0; i < timeline.size(); ++i) {
        Timed& entry = timeline[i];
        const bool isDue = entry.dueFrame >= 0 ? framesReported >= entry.dueFrame
                                               : scriptTime + TimeSlack >= entry.dueTime;
        if (isDue) {
            due.push_back(std::move(entry));
        } else {
            // Skips moving an entry onto itself, which could lose its std::function.
            if (kept != i) timeline[kept] = std::move(entry);
            ++kept;
        }
    }
    timeline.resize(kept);
    // Actions may schedule more; those land in the timeline and wait for a later frame.
    for (Timed& entry : due) entry.action(*this);
    due.clear();
}

void ScriptedInput::ReportFingers(InputSnapshot& frame) {
    frame.touchCount = 0;
    // Finished fingers are only marked here and erased after the loop, so the list does not change
    // while it is walked.
    for (Finger& finger : fingers) finger.finished = finger.Report(finger.id, frame.touches[frame.touchCount++]);
    std::erase_if(fingers, [](const Finger& finger) { return finger.finished; });
}

void ScriptedInput::Capture(InputSnapshot& frame, float unscaledDeltaTime) {
    ++framesReported;
    scriptTime += unscaledDeltaTime;
    RunDueActions();

    // Added anew each frame because HandTo clears the motion, and after the actions so that a turn
    // they start or stop counts at once.
    pending.mouseMotion += motionEachFrame;
    pending.HandTo(frame);
    frame.leftStick = leftStick;
    frame.rightStick = rightStick;
    ReportFingers(frame);
}

} // namespace ng
