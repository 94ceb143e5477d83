#pragma once
// An engine stepped at 60 frames per second with a scripted backend feeding its input.

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace ng::tests {

inline constexpr double Frame = 1.0 / 60.0;

class InputTest : public ::testing::Test {
protected:
    Engine engine;
    ScriptedInput* script = new ScriptedInput();
    InputSystem input{engine, std::unique_ptr<InputBackend>(script)};

    void Run(int frames, double frameLength = Frame) {
        for (int i = 0; i < frames; ++i) engine.Step(frameLength);
    }
};

} // namespace ng::tests
