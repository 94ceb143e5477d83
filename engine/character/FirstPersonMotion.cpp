/*
 * Combines a heading-relative walk with a fall speed that carries over between frames, and returns
 * a displacement, not a velocity.
 */
#include "engine/character/FirstPersonMotion.h"

#include "engine/character/ControllerEffects.h"

#include <algorithm>

namespace ng {

Vector3 FirstPersonMotion::Step(Vector2 walk, float yawDegrees, bool grounded, const ControllerEffects& effects,
                                float deltaTime) {
    // Diagonals are no faster than straight lines.
    const float strength = walk.Magnitude();
    // Input (1, 1) has length 1.41 and becomes about (0.71, 0.71); weaker input keeps its
    // strength.
    if (strength > 1) walk = walk / strength;

    Vector3 direction{walk.x, 0, walk.y};
    if (direction.SqrMagnitude() > Mathf::Epsilon) {
        direction = Quaternion::Euler(0, yawDegrees + effects.swayWobble, 0) * direction;
    } else {
        direction = Vector3::Zero();
    }
    moveDirection = direction;

    if (grounded) {
        // Replacing the fall speed ends a fall on landing, and a walk off an edge starts falling
        // from this small speed.
        verticalSpeed = -stickToGroundSpeed;
    } else {
        verticalSpeed = std::max(verticalSpeed - gravity * deltaTime, -maximumFallSpeed);
    }
    const Vector3 velocity = direction * (walkSpeed * effects.speedMultiplier) + Vector3::Up() * verticalSpeed;
    return velocity * deltaTime;
}

} // namespace ng
