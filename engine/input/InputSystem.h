#pragma once
// Reads the backend once per frame, before anything else runs, so every component sees
// the same input for the whole frame. The `Input` facade reads the system made last.
//
// Destroy it before its engine (declare it after the engine).

#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"

#include "engine/core/Engine.h"

#include <memory>

namespace ng {

class InputSystem final : public FrameSystem {
public:
    InputSystem(Engine& engine, std::unique_ptr<InputBackend> backend);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input system of this process (the last one made and still alive), if any.
    static InputSystem* TryCurrent();

    void Step(float deltaTime) override;

    const InputState& State() const { return state; }
    InputSettings& Settings() { return state.settings; }
    InputActions& Actions() { return state.actions; }
    InputBackend& Backend() { return *backend; }

    // What the game wants while playing: a locked cursor turns the view.
    void SetCursorLocked(bool locked);
    // A menu on screen frees the cursor whatever the game wants, until it goes; while it
    // is freed the mouse points and turns nothing (its motion reads as none).
    void SetCursorReleased(bool released);
    // Locked as the game wants it and not freed by a menu.
    bool IsCursorLocked() const { return lockWanted && !released; }

    // Drops whatever is held, for when the window loses focus and releases go unseen.
    void ReleaseEverything() { state.Reset(); }

private:
    Engine& engine;
    std::unique_ptr<InputBackend> backend;
    InputState state;
    InputSnapshot incoming;
    InputSystem* previous = nullptr;
    bool lockWanted = false;
    bool released = false;
};

} // namespace ng
