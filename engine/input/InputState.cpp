/*
 * Turns successive snapshots into held keys, press and release edges, and axis values. Advance
 * compares the new snapshot with the stored one, then moves the two walk ramps; the reads work on
 * that result and change nothing. Axis uses the ramps for walking, while AxisRaw takes the keys as
 * they are.
 */
#include "engine/input/InputState.h"

#include "engine/core/Math.h"

#include <cmath>

namespace ng {

void InputState::Advance(const InputSnapshot& next, float unscaledDeltaTime) {
    // Copied before current is overwritten, since the edges below need the previous frame's held
    // bits.
    const auto wasHeld = current.keysHeld;
    const auto mouseWasHeld = current.mouseHeld;
    current = next;
    // A press that came and went between two frames still counts as both edges.
    keysDown = next.keysPressed | (next.keysHeld & ~wasHeld);
    keysUp = next.keysReleased | (~next.keysHeld & wasHeld);
    mouseDown = next.mousePressed | (next.mouseHeld & ~mouseWasHeld);
    mouseUp = next.mouseReleased | (~next.mouseHeld & mouseWasHeld);
    frameLength = unscaledDeltaTime;

    // Must follow the assignment to current, because KeysHorizontal and KeysVertical read the held
    // keys from it.
    rampedHorizontal = Ramp(rampedHorizontal, KeysHorizontal(), unscaledDeltaTime);
    rampedVertical = Ramp(rampedVertical, KeysVertical(), unscaledDeltaTime);
}

// Produces no release edges. A key that the next snapshot still reports as held counts as newly
// pressed, because the old held bits are gone.
void InputState::Reset() {
    current = InputSnapshot{};
    keysDown.reset();
    keysUp.reset();
    mouseDown.reset();
    mouseUp.reset();
    rampedHorizontal = rampedVertical = 0;
}

// At a sensitivity of 3 and a 0.02 s frame a step is 0.06, so a held key takes 17 frames from 0 to
// 1; the last step lands on the target instead of passing it.
float InputState::Ramp(float value, float target, float deltaTime) const {
    if (target != 0 && value * target < 0) value = 0; // reversing starts from rest, no drift back
    const float rate = target != 0 ? settings.keySensitivity : settings.keyGravity;
    const float step = rate * deltaTime;
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

// Opposite directions held together cancel to 0, which lets the ramp fall back to rest.
float InputState::KeysHorizontal() const {
    const bool right = Key(actions.Key(InputActions::MoveRight)) || Key(KeyCode::RightArrow) || Key(KeyCode::JoystickDpadRight);
    const bool left = Key(actions.Key(InputActions::MoveLeft)) || Key(KeyCode::LeftArrow) || Key(KeyCode::JoystickDpadLeft);
    return (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
}

float InputState::KeysVertical() const {
    const bool forward = Key(actions.Key(InputActions::MoveForward)) || Key(KeyCode::UpArrow) || Key(KeyCode::JoystickDpadUp);
    const bool back = Key(actions.Key(InputActions::MoveBack)) || Key(KeyCode::DownArrow) || Key(KeyCode::JoystickDpadDown);
    return (forward ? 1.0f : 0.0f) - (back ? 1.0f : 0.0f);
}

// Scales by the stick's length, so its direction is kept: with a dead zone of 0.19, (0.595, 0)
// becomes (0.5, 0).
Vector2 InputState::PastDeadZone(Vector2 stick) const {
    const float length = stick.Magnitude();
    const float deadZone = settings.stickDeadZone;
    if (length <= deadZone || length < Mathf::Epsilon) return Vector2::Zero();
    // Rescale so the reading starts from zero at the edge of the dead zone.
    const float scaled = Mathf::Clamp01((length - deadZone) / (1.0f - deadZone));
    return stick * (scaled / length);
}

// Mouse motion is already an amount per frame, but the stick is a rate, so only the stick is
// multiplied by the frame length: a full push over 0.02 s at speed 120 adds 2.4.
float InputState::LookAxis(float mouse, float stick) const {
    return mouse + stick * settings.lookStickSpeed * frameLength;
}

float InputState::AxisRaw(InputAxis axis) const {
    const Vector2 left = PastDeadZone(current.leftStick);
    switch (axis) {
    case InputAxis::Horizontal: return Mathf::Clamp(KeysHorizontal() + left.x, -1.0f, 1.0f);
    case InputAxis::Vertical: return Mathf::Clamp(KeysVertical() + left.y, -1.0f, 1.0f);
    case InputAxis::MouseX: return LookAxis(current.mouseDelta.x, PastDeadZone(current.rightStick).x);
    case InputAxis::MouseY: return LookAxis(current.mouseDelta.y, PastDeadZone(current.rightStick).y);
    case InputAxis::MouseScrollWheel: return current.scrollDelta.y;
    }
    return 0;
}

float InputState::Axis(InputAxis axis) const {
    const Vector2 left = PastDeadZone(current.leftStick);
    switch (axis) {
    case InputAxis::Horizontal: return Mathf::Clamp(rampedHorizontal + left.x, -1.0f, 1.0f);
    case InputAxis::Vertical: return Mathf::Clamp(rampedVertical + left.y, -1.0f, 1.0f);
    default: return AxisRaw(axis);
    }
}

// A missing key or button is KeyCode::None, which reads as not held, so an action with only one of
// the two still works.
bool InputState::Action(ActionId action) const {
    return !actions.Suspended() && (Key(actions.Key(action)) || Key(actions.PadButton(action)));
}

bool InputState::ActionDown(ActionId action) const {
    return !actions.Suspended() && (KeyDown(actions.Key(action)) || KeyDown(actions.PadButton(action)));
}

bool InputState::BackDown() const {
    return current.backPressed || KeyDown(KeyCode::Escape) || KeyDown(KeyCode::JoystickB);
}

} // namespace ng
