/*
 * Answers the game's input questions by looking up the current input system on every call and
 * passing the question to its state. With no system the reads give false, zero or an empty touch,
 * and locking the cursor does nothing. Axis names are turned into enum values first, so a misspelt
 * name reads as 0 and is logged once.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"

#include <set>
#include <string>

namespace ng {

namespace {

const InputState* State() {
    const InputSystem* system = InputSystem::TryCurrent();
    return system ? &system->State() : nullptr;
}

// Both callers run this before they check for a state, so an unknown name is logged even when no
// input system exists.
std::optional<InputAxis> Lookup(std::string_view name) {
    const auto axis = InputAxisFromName(name);
    if (!axis) {
        // Once per name: a typo read every frame would otherwise bury the log.
        static std::set<std::string, std::less<>> reported;
        // std::less<> lets find compare the string_view directly, so repeated reads of a bad name
        // build no std::string; only the first one stores a copy.
        if (reported.find(name) == reported.end()) {
            reported.emplace(name);
            Log::Warning("input axis \"" + std::string(name) + "\" is not set up");
        }
    }
    return axis;
}

} // namespace

float Input::GetAxis(std::string_view name) {
    const auto axis = Lookup(name);
    const InputState* state = State();
    return axis && state ? state->Axis(*axis) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    const auto axis = Lookup(name);
    const InputState* state = State();
    return axis && state ? state->AxisRaw(*axis) : 0.0f;
}

bool Input::GetKey(KeyCode key) { return State() && State()->Key(key); }
bool Input::GetKeyDown(KeyCode key) { return State() && State()->KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State() && State()->KeyUp(key); }
bool Input::anyKey() { return State() && State()->AnyKey(); }
bool Input::anyKeyDown() { return State() && State()->AnyKeyDown(); }
bool Input::GetAction(ActionId action) { return State() && State()->Action(action); }
bool Input::GetActionDown(ActionId action) { return State() && State()->ActionDown(action); }

bool Input::GetMouseButton(int button) { return State() && State()->MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State() && State()->MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State() && State()->MouseButtonUp(button); }
Vector2 Input::mousePosition() { return State() ? State()->MousePosition() : Vector2::Zero(); }
Vector2 Input::mouseScrollDelta() { return State() ? State()->ScrollDelta() : Vector2::Zero(); }

int Input::touchCount() { return State() ? State()->TouchCount() : 0; }

Touch Input::GetTouch(int index) {
    const InputState* state = State();
    // TouchAt does not check its index, so the range is checked here: with a touch count of 2,
    // only 0 and 1 pass. Without a system every index is refused and logged.
    if (!state || index < 0 || index >= state->TouchCount()) {
        Log::Error("no touch " + std::to_string(index) + " this frame");
        return Touch{};
    }
    return state->TouchAt(index);
}

bool Input::backKeyDown() { return State() && State()->BackDown(); }

void Input::SetCursorLocked(bool locked) {
    if (InputSystem* system = InputSystem::TryCurrent()) system->SetCursorLocked(locked);
}

bool Input::IsCursorLocked() {
    const InputSystem* system = InputSystem::TryCurrent();
    return system && system->IsCursorLocked();
}

} // namespace ng
