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
    InputBackend& Backend() { return *backend; }

    void SetCursorLocked(bool locked);
    bool IsCursorLocked() const { return cursorLocked; }

    // Drops whatever is held, for when the window loses focus and releases go unseen.
    void ReleaseEverything() { state.Reset(); }

private:
    Engine& engine;
    std::unique_ptr<InputBackend> backend;
    InputState state;
    InputSnapshot incoming;
    InputSystem* previous = nullptr;
    bool cursorLocked = false;
};

} // namespace ng
