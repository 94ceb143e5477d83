#pragma once
// The motion part of the first-person controller: turns the walk input into this frame's
// movement, at walking pace, along the body's heading, with gravity.

#include "engine/input/Vector2.h"

#include "engine/core/Math.h"

namespace ng {

struct ControllerEffects;

class FirstPersonMotion {
public:
    float walkSpeed = 1.6f;          // metres per second at full input
    float gravity = 9.81f;
    float maximumFallSpeed = 30;
    // While on the ground the body is still pushed down a little, so walking down a slope
    // or over a step's edge keeps contact instead of hopping off it.
    float stickToGroundSpeed = 2;

    // The movement for this frame. `walk` is x right, y forward, in -1..1.
    Vector3 Step(Vector2 walk, float yawDegrees, bool grounded, const ControllerEffects& effects, float deltaTime);
    // Stops a fall, for when the body is placed somewhere new.
    void ResetFall() { verticalSpeed = 0; }

    // Where the last step walked, flat and world-space, as long as the input was strong (up to 1).
    Vector3 MoveDirection() const { return moveDirection; }
    float VerticalSpeed() const { return verticalSpeed; }

private:
    Vector3 moveDirection;
    float verticalSpeed = 0;
};

} // namespace ng
