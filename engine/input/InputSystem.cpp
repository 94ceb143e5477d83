/*
 * Captures one backend snapshot per input step of the engine and advances the input state with it.
 * The newest system becomes the current one and remembers the one before it.
 */
#include "engine/input/InputSystem.h"

#include <utility>

namespace ng {

namespace {
InputSystem* currentSystem = nullptr;
} // namespace

InputSystem::InputSystem(Engine& engine_, std::unique_ptr<InputBackend> backend_)
    : engine(engine_), backend(std::move(backend_)) {
    previous = currentSystem;
    currentSystem = this;
    engine.AddSystem(FramePhase::Input, this);
}

InputSystem::~InputSystem() {
    engine.RemoveSystem(this);
    if (currentSystem == this) currentSystem = previous;
}

InputSystem* InputSystem::TryCurrent() { return currentSystem; }

void InputSystem::Step(float /*deltaTime*/) {
    // Input follows real time: a slowed or paused game still reads the mouse at full rate.
    const float realDelta = engine.Clock().unscaledDeltaTime;
    incoming = InputSnapshot{};
    backend->Capture(incoming, realDelta);
    // Only mouse motion is dropped; buttons, position and the right stick still come through.
    if (released) incoming.mouseDelta = Vector2::Zero();
    state.Advance(incoming, realDelta);
}

void InputSystem::SetCursorLocked(bool locked) {
    lockWanted = locked;
    // The backend gets the combined result, while lockWanted keeps the game's wish, so the lock
    // returns once the cursor is no longer released.
    backend->SetCursorLocked(IsCursorLocked());
}

void InputSystem::SetCursorReleased(bool value) {
    if (released == value) return;
    released = value;
    backend->SetCursorLocked(IsCursorLocked());
}

} // namespace ng
