#pragma once
// A player rig on a wide floor in an engine stepped at 60 frames per second: scripted
// input, real physics, and audio into a recording backend. The rig stands with its feet
// at its origin; the camera child sits at eye height.

#include "engine/character/FirstPersonController.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ng::tests {

inline constexpr double Frame = 1.0 / 60.0;

inline Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// Where a camera with this pitch and yaw looks (positive pitch looks down).
inline Vector3 Facing(float pitchDegrees, float yawDegrees) {
    const float p = pitchDegrees * Mathf::Deg2Rad, y = yawDegrees * Mathf::Deg2Rad;
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}

class CharacterTest : public ::testing::Test {
protected:
    Engine engine;
    PhysicsWorld physics{engine};
    RecordingAudioBackend* sound = new RecordingAudioBackend();
    AudioManager audio{engine, std::unique_ptr<AudioBackend>(sound)};
    ScriptedInput* script = new ScriptedInput();
    InputSystem input{engine, std::unique_ptr<InputBackend>(script)};

    GameObject* rig = nullptr;
    GameObject* head = nullptr;
    CharacterController* body = nullptr;
    FirstPersonController* player = nullptr;

    CharacterTest() {
        Scene& scene = engine.ActiveScene();
        GameObject* floor = scene.CreateGameObject("floor");
        floor->AddComponent<BoxCollider>(Vector3{400, 1, 400});
        floor->transform().localPosition = {0, -0.5f, 0};

        rig = scene.CreateGameObject("player");
        rig->transform().localPosition = {0, 0.02f, 0};
        body = rig->AddComponent<CharacterController>();
        body->center = {0, 0.9f, 0};
        head = scene.CreateGameObject("camera", rig);
        head->transform().localPosition = {0, 1.6f, 0};
        player = rig->AddComponent<FirstPersonController>();

        audio.CreateGroup("footsteps", SoundGroupSettings{1, 8, true});
        AudioClip step;
        step.samples.assign(2205, 0.0f); // a tenth of a second
        audio.AddVariation("footsteps", "step", step);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(Frame);
    }
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60 + 0.5f)); }

    // Lets the body land and the first frame's start-up happen before a test begins.
    void Settle() { Run(20); }

    int FootstepsPlayed(const std::string& group = "footsteps") const {
        int count = 0;
        for (const PlayedSound& played : sound->Played()) count += played.group == group ? 1 : 0;
        return count;
    }
};

} // namespace ng::tests
