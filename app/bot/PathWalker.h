#pragma once
// Walks the player to a point the way a person at the keyboard would: it plans a route on
// the navigation mesh, turns the view with mouse motion and pushes the stick forward, all
// through the scripted input, so the real controller, collisions and doors are exercised.

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshPath.h"

namespace ng {

class FirstPersonController;
class NavMesh;
class ScriptedInput;

class PathWalker {
public:
    PathWalker(ScriptedInput& input, const NavMesh& navMesh) : input(input), navMesh(navMesh) {}

    void SetTarget(Vector3 target);
    // One frame of steering; true once the player stands within `arrival` of the target.
    bool Step(FirstPersonController& player, float deltaTime);
    bool Arrived() const { return arrived; }
    float arrival = 0.6f;

private:
    void Replan(Vector3 from);

    ScriptedInput& input;
    const NavMesh& navMesh;
    NavMeshPath path;
    Vector3 target;
    size_t corner = 0;
    float sinceReplan = 0;
    Vector3 lastMoved;    // where it stood when it last made headway
    float sinceMoved = 0;
    float unstick = 0;    // seconds left of stepping back and aside
    float aside = 1;      // which side, turn about
    bool arrived = false;
    bool hasTarget = false;
};

} // namespace ng
