#pragma once
// A running engine stepped at a fixed 60 frames per second, and measurements of rotations.

#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ng::tests {

inline constexpr double Frame = 1.0 / 60.0;

class TweenTest : public ::testing::Test {
protected:
    Engine engine;

    GameObject* Make(std::string name, GameObject* parent = nullptr) {
        return engine.ActiveScene().CreateGameObject(std::move(name), parent);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(Frame);
    }
};

inline float LocalYaw(GameObject* object) { return object->transform().LocalEulerAngles().y; }
inline float WorldYaw(GameObject* object) { return object->transform().EulerAngles().y; }

// Degrees between two rotations, blind to the sign flip that names the same rotation twice.
inline float DegreesApart(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

} // namespace ng::tests
