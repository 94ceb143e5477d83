#include "bot/PathWalker.h"

#include "engine/character/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>

namespace ng {

namespace {
constexpr float ReplanSeconds = 0.5f; // doors and collisions push the player off the planned line
constexpr float CornerReached = 0.35f;
constexpr float FacingForWalking = 50.0f; // degrees: turn on the spot when the corner is further round
constexpr float TurnPerFrame = 12.0f;     // degrees of view turned per frame at most
constexpr float StuckSeconds = 1.0f;      // pushing on without moving this long means stuck
constexpr float UnstickSeconds = 0.6f;

float Horizontal(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}
} // namespace

void PathWalker::SetTarget(Vector3 point) {
    target = point;
    hasTarget = true;
    arrived = false;
    sinceReplan = ReplanSeconds; // plan at the next step
}

void PathWalker::Replan(Vector3 from) {
    sinceReplan = 0;
    corner = 0;
    if (!navMesh.CalculatePath(from, target, path)) path.corners.clear();
    while (corner < path.corners.size() && Horizontal(from, path.corners[corner]) < CornerReached) ++corner;
}

bool PathWalker::Step(FirstPersonController& player, float deltaTime) {
    Transform& body = player.transform();
    const Vector3 here = body.Position();
    if (!hasTarget || Vector3::Distance(here, target) < arrival ||
        (Horizontal(here, target) < arrival && std::fabs(here.y - target.y) < 1.0f)) {
        arrived = hasTarget;
        input.SetLeftStick({0, 0});
        return arrived;
    }
    // Pressed against something the mesh does not know (a door leaf standing open into
    // the corridor, a piece of furniture): step back and aside, then try again.
    if (unstick > 0) {
        unstick -= deltaTime;
        input.SetLeftStick({aside, -0.6f});
        return false;
    }
    sinceMoved += deltaTime;
    if (Vector3::SqrDistance(here, lastMoved) > 0.04f) {
        lastMoved = here;
        sinceMoved = 0;
    } else if (sinceMoved > StuckSeconds) {
        sinceMoved = 0;
        unstick = UnstickSeconds;
        aside = -aside;
        sinceReplan = ReplanSeconds;
        return false;
    }
    sinceReplan += deltaTime;
    if (sinceReplan >= ReplanSeconds) Replan(here);
    while (corner < path.corners.size() && Horizontal(here, path.corners[corner]) < CornerReached) ++corner;
    // Off the mesh (pressed against furniture, say) there is no route: head straight for it.
    const Vector3 next = corner < path.corners.size() ? path.corners[corner] : target;
    const float wanted = std::atan2(next.x - here.x, next.z - here.z) * Mathf::Rad2Deg;
    const float error = Mathf::DeltaAngle(body.EulerAngles().y, wanted);
    const float turn = std::clamp(error, -TurnPerFrame, TurnPerFrame);
    const float sensitivity = player.look.horizontalSensitivity * player.look.sensitivityScale;
    if (sensitivity > 0) input.MoveMouse({turn / sensitivity, 0});
    input.SetLeftStick({0, std::fabs(error) < FacingForWalking ? 1.0f : 0.0f});
    return false;
}

} // namespace ng
