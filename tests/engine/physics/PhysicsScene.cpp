/*
 * Builds the levels the physics tests run in and drives a character through them. Each builder
 * creates an object in the active scene, poses it and then adds its collider; stairs, ground and
 * triggers are all made from Box(). Player() drops a controller just above the ground and uses
 * Walk() to land it. Walk() moves first and steps the engine after, keeping the fall speed in the
 * fixture from one call to the next.
 */
#include "PhysicsScene.h"

namespace ng::testing {

void PhysicsScene::Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(Frame);
}

GameObject* PhysicsScene::Box(std::string name, Vector3 position, Vector3 size, Vector3 eulerDegrees) {
    GameObject* object = scene().CreateGameObject(std::move(name));
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(eulerDegrees);
    object->AddComponent<BoxCollider>(size);
    return object;
}

GameObject* PhysicsScene::Sphere(std::string name, Vector3 position, float radius) {
    GameObject* object = scene().CreateGameObject(std::move(name));
    object->transform().SetPosition(position);
    object->AddComponent<SphereCollider>(radius);
    return object;
}

GameObject* PhysicsScene::Trigger(std::string name, Vector3 position, Vector3 size) {
    GameObject* object = Box(std::move(name), position, size);
    object->GetComponent<BoxCollider>()->isTrigger = true;
    return object;
}

// Lays out (cells + 1) squared vertices around the origin and lifts the object, not the vertices,
// to y. A half size of 20 with 40 cells gives cells of 1 m, 1681 vertices and 3200 triangles.
GameObject* PhysicsScene::MeshFloor(std::string name, float y, float halfSize, int cells) {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    const float cell = 2.0f * halfSize / static_cast<float>(cells);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            vertices.push_back({-halfSize + cell * static_cast<float>(column), 0.0f, -halfSize + cell * static_cast<float>(row)});
        }
    }
    // Vertices were pushed row by row, so with 2 cells a row holds 3 and (1, 1) is index 4.
    const auto at = [cells](int row, int column) { return static_cast<uint32_t>(row * (cells + 1) + column); };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // Both triangles of a cell share the diagonal and are wound the same way, so the cross
            // product of their edges points up for the whole floor.
            indices.insert(indices.end(), {at(row, column), at(row + 1, column), at(row, column + 1)});
            indices.insert(indices.end(), {at(row, column + 1), at(row + 1, column), at(row + 1, column + 1)});
        }
    }
    GameObject* object = scene().CreateGameObject(std::move(name));
    object->transform().SetPosition({0, y, 0});
    object->AddComponent<MeshCollider>(std::move(vertices), std::move(indices));
    return object;
}

void PhysicsScene::Stairs(int count, float rise, float run, float startZ, float x) {
    // Solid blocks from the ground up, so there is no gap under any tread.
    for (int i = 0; i < count; ++i) {
        // With rise 0.2, run 0.3 and startZ 2, step 2 has its top at 0.6 and its front at 2.6, so
        // its centre is at y 0.3, z 2.75.
        const float top = rise * static_cast<float>(i + 1);
        const float front = startZ + run * static_cast<float>(i);
        Box("step" + std::to_string(i), {x, top * 0.5f, front + run * 0.5f}, {4, top, run});
    }
    const float height = rise * static_cast<float>(count);
    // Level with the last step and starting where its tread ends, so there is neither a gap nor a
    // lip; the 1.0 is half its depth.
    Box("landing", {x, height * 0.5f, startZ + run * static_cast<float>(count) + 1.0f}, {4, height, 2});
}

GameObject* PhysicsScene::Ground(float halfSize) {
    return Box("ground", {0, -0.5f, 0}, {2 * halfSize, 1, 2 * halfSize});
}

CharacterController* PhysicsScene::Player(float x, float z, float groundY) {
    GameObject* object = scene().CreateGameObject("player");
    object->SetLayer("LocalPlayer");
    object->transform().SetPosition({x, groundY + 1.0f, z});
    auto* controller = object->AddComponent<CharacterController>();
    // Speed left by an earlier fall would otherwise carry into this one.
    fallSpeed = 0;
    // The centre starts 1.0 above the ground and rests at about 0.93, so landing takes a few
    // frames. After 30 the controller is returned even if it is still in the air, so a test that
    // depends on the landing should check isGrounded().
    for (int i = 0; i < 30 && !controller->isGrounded(); ++i) Walk(*controller, {}, 1);
    return controller;
}

int PhysicsScene::Walk(CharacterController& controller, Vector3 horizontalVelocity, int frames) {
    int grounded = 0;
    for (int i = 0; i < frames; ++i) {
        // On the ground a steady 1 m/s keeps pressing it down, about 0.017 m a frame, so each move
        // meets the floor again. In the air the speed grows by about 0.16 m/s a frame.
        fallSpeed = controller.isGrounded() ? 1.0f : fallSpeed + 9.81f * FrameSeconds;
        const Vector3 motion = horizontalVelocity * FrameSeconds + Vector3::Down() * (fallSpeed * FrameSeconds);
        controller.Move(motion);
        if (controller.isGrounded()) ++grounded;
        engine.Step(Frame);
    }
    return grounded;
}

} // namespace ng::testing
