#pragma once
// A headless engine with a physics world, stepped at 60 frames per second, and builders
// for the few shapes the physics tests put in a level.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace ng::testing {

inline constexpr double Frame = 1.0 / 60.0;
inline constexpr float FrameSeconds = 1.0f / 60.0f;

class PhysicsScene : public ::testing::Test {
protected:
    Engine engine;
    PhysicsWorld world{engine};

    Scene& scene() { return engine.ActiveScene(); }
    void Run(int frames);

    GameObject* Box(std::string name, Vector3 position, Vector3 size, Vector3 eulerDegrees = {});
    GameObject* Sphere(std::string name, Vector3 position, float radius);
    GameObject* Trigger(std::string name, Vector3 position, Vector3 size);
    // A square of floor at height y made of a grid of triangles (two per cell).
    GameObject* MeshFloor(std::string name, float y, float halfSize, int cells);
    // Steps rising along +z from `startZ`, each `rise` high and `run` deep, 4 m wide, up
    // to a 2 m deep landing.
    void Stairs(int count, float rise, float run, float startZ, float x = 0);
    // A ground slab whose top is at y = 0.
    GameObject* Ground(float halfSize = 20.0f);
    // A controller standing on the ground at (x, z), settled onto it.
    CharacterController* Player(float x, float z, float groundY = 0.0f);

    // Moves at a horizontal speed with simple gravity for some frames, stepping the engine
    // after each move. Returns how many of those moves ended grounded.
    int Walk(CharacterController& controller, Vector3 horizontalVelocity, int frames);
    float fallSpeed = 0;
};

} // namespace ng::testing
