#pragma once
// A character that walks the navigation mesh: give it a destination and it plans a route
// and follows it at its speed during the frame's navigation phase, staying on the surface
// (up stairs and ramps between floors). The transform's position is the point at its feet.
//
// Agents do not avoid each other; the same inputs give the same motion every run.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshPath.h"

#include <memory>

namespace ng {

class NavMesh;
namespace detour {
class AgentRoute;
class NavWorld;
} // namespace detour

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;            // top speed along the path, m/s
    float angularSpeed = 360.0f;   // turn rate toward the direction of motion, degrees/s
    float acceleration = 8.0f;     // m/s² up to speed; 0 starts at full speed
    float stoppingDistance = 0.0f; // stops this far (along the path) short of the destination, m
    bool isStopped = false;        // holds still but keeps the path
    bool updatePosition = true;    // writes the simulated position to the transform
    bool updateRotation = true;    // turns the transform to face the motion

    // Places the target on the mesh and plans a route to it at the next navigation step
    // (pathPending until then). False when there is no mesh, or the agent or the target is
    // not within a few metres of it.
    bool SetDestination(Vector3 target);
    // Teleports onto the mesh at the nearest point within a few metres, dropping the path.
    bool Warp(Vector3 position);
    void ResetPath();

    bool pathPending() const { return pending; }
    // False again once the agent has walked its path to the end; an agent held back by
    // stoppingDistance keeps its path.
    bool hasPath() const { return routed; }
    // Of the last path planned: Partial when the destination is cut off and the agent
    // heads for the reachable point closest to it.
    PathStatus pathStatus() const { return status; }
    // Metres left along the path's corners. 0 without a path; while a new path is pending
    // the old path's value, or infinity when there was none (so a fresh order never reads
    // as arrived).
    float remainingDistance() const;
    Vector3 destination() const;
    Vector3 velocity() const { return currentVelocity; }
    // Where the simulation has the agent (the transform, unless updatePosition is off).
    Vector3 nextPosition() const;
    bool isOnNavMesh() const;

    void Awake() override;
    void OnDisable() override;

private:
    friend class NavMesh;

    void Attach();
    NavMesh* OwnEnginesMesh() const;
    void Detach();
    void StepOnMesh(float deltaTime, detour::NavWorld& world);
    bool Settle(detour::NavWorld& world);
    bool PlaceAt(detour::NavWorld& world, Vector3 point);
    void Plan(detour::NavWorld& world);
    void Advance(float deltaTime, detour::NavWorld& world);
    void Travel(float budget, detour::NavWorld& world);
    void FinishRoute(detour::NavWorld& world);
    void Turn(float deltaTime);
    void DropPath();

    NavMesh* mesh = nullptr;
    std::unique_ptr<detour::AgentRoute> route;
    Vector3 simulated;
    Vector3 goal;
    Vector3 currentVelocity;
    float currentSpeed = 0;
    float remaining = 0;
    PathStatus status = PathStatus::Invalid;
    bool placed = false;         // on the current mesh, route->polygon valid
    bool simulatedValid = false; // simulated holds a position from some mesh
    bool hasGoal = false;
    bool pending = false;
    bool routed = false;
    bool replan = false;
};

} // namespace ng
