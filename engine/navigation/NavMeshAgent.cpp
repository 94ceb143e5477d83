/*
 * Moves a component along a route over the navigation mesh. SetDestination only records a goal;
 * the next StepOnMesh settles the agent on a polygon, plans if asked to, then advances and writes
 * the transform. `simulated` is the agent's own position, and the transform follows it while
 * updatePosition is on. `pending` marks a new goal, `replan` a route that needs recomputing, and
 * `routed` a route being walked. A changed world generation invalidates the stored polygon and
 * route.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/detour/AgentRoute.h"
#include "engine/navigation/detour/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ng {

namespace {
// The transform moved further than this since the last step: something teleported the
// agent, so it is placed again where it now stands.
constexpr float kResyncDistance = 0.01f;
// A slide that ends further than this from its aim did not get there.
constexpr float kSlideTolerance = 0.01f;
// Walked past the stopping point, so remainingDistance ends at or under stoppingDistance.
constexpr float kArrivalSlack = 1e-3f;
// Less is not worth a slide.
constexpr float kMinimumStep = 1e-5f;

// Ignores height, so a difference in y between a slide's end and its aim does not count as a miss.
float HorizontalDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
} // namespace

NavMeshAgent::NavMeshAgent() : route(std::make_unique<detour::AgentRoute>()) {}

NavMeshAgent::~NavMeshAgent() {
    if (mesh) mesh->Unregister(this);
}

void NavMeshAgent::Awake() { Attach(); }

void NavMeshAgent::OnDisable() {
    // Only the motion is cleared. Goal and route remain, and since the mesh skips disabled agents,
    // walking resumes from a standstill once the agent is enabled again.
    currentVelocity = {};
    currentSpeed = 0;
}

void NavMeshAgent::Attach() {
    // Attach is called from several places, so whichever of mesh and agent appears first, the
    // later one makes the link, and repeated calls do nothing.
    if (mesh) return;
    mesh = OwnEnginesMesh();
    if (mesh) mesh->Register(this);
}

NavMesh* NavMeshAgent::OwnEnginesMesh() const {
    if (mesh) return mesh;
    NavMesh* current = NavMesh::TryCurrent();
    // The current mesh may belong to another engine, whose agents this one must not join.
    return current && &current->engine == &gameObject().scene().engine() ? current : nullptr;
}

void NavMeshAgent::Detach() {
    mesh = nullptr;
    placed = false;
    // With `pending` and the route both gone, a later mesh does not revive the old journey; the
    // agent waits for a new SetDestination.
    pending = false;
    DropPath();
    route->polygon = 0;
    route->generation = -1;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    Attach();
    if (!mesh || !mesh->IsBuilt()) return false;
    detour::NavWorld& world = mesh->World();
    if (!Settle(world)) return false;
    const auto spot = world.Place(target);
    if (!spot) return false;
    // True means that the target could be placed on the mesh, not that a route leads there. An
    // earlier route stays in force until the next step plans the new one.
    goal = spot->position;
    hasGoal = true;
    pending = true;
    return true;
}

bool NavMeshAgent::Warp(Vector3 position) {
    Attach();
    if (!mesh || !mesh->IsBuilt()) return false;
    detour::NavWorld& world = mesh->World();
    // Tested before anything changes, so a failed warp leaves the current route intact.
    if (!world.Place(position)) return false;
    pending = false;
    DropPath();
    currentSpeed = 0;
    currentVelocity = {};
    PlaceAt(world, position);
    // PlaceAt writes the transform only while updatePosition is on; a warp has to move it either
    // way.
    transform().SetPosition(simulated);
    return true;
}

void NavMeshAgent::ResetPath() {
    pending = false;
    DropPath();
}

float NavMeshAgent::remainingDistance() const {
    // Infinity keeps a test such as remainingDistance <= stoppingDistance from reporting arrival
    // before the first plan. Without any path the result is 0.
    if (pending && !routed) return std::numeric_limits<float>::infinity();
    return routed ? remaining : 0.0f;
}

// The last goal is still returned after arrival or ResetPath, as neither clears `hasGoal`.
Vector3 NavMeshAgent::destination() const { return hasGoal ? goal : nextPosition(); }

Vector3 NavMeshAgent::nextPosition() const { return simulatedValid ? simulated : transform().Position(); }

bool NavMeshAgent::isOnNavMesh() const {
    const NavMesh* on = OwnEnginesMesh();
    if (!on || !on->IsBuilt()) return false;
    // A cached placement counts only for the mesh generation it was made on; otherwise the
    // transform's position is looked up afresh.
    if (placed && route->generation == on->World().Generation()) return true;
    return on->World().Place(transform().Position()).has_value();
}

void NavMeshAgent::StepOnMesh(float deltaTime, detour::NavWorld& world) {
    if (!Settle(world)) {
        currentVelocity = {};
        return;
    }
    // Settle has to come first, because Plan starts from the polygon it establishes.
    if (pending || replan) Plan(world);
    Advance(deltaTime, world);
}

bool NavMeshAgent::Settle(detour::NavWorld& world) {
    if (!world.IsBuilt()) {
        placed = false;
        return false;
    }
    if (route->generation != world.Generation()) {
        // A new mesh: the old polygon ids mean nothing. A route in progress is planned
        // again toward the same goal.
        placed = false;
        // `routed` must be read before DropPath clears it.
        if (routed || pending) pending = hasGoal;
        DropPath();
    }
    const Vector3 here = transform().Position();
    // Compares squares: a shift of 0.02 gives 0.0004, above the limit of 0.0001. With
    // updatePosition off the transform is free to differ, so the test is skipped.
    if (placed && updatePosition && Vector3::SqrDistance(here, simulated) > kResyncDistance * kResyncDistance) {
        placed = false;
        if (routed) replan = true;
    }
    if (placed) return true;
    return PlaceAt(world, updatePosition || !simulatedValid ? here : simulated);
}

bool NavMeshAgent::PlaceAt(detour::NavWorld& world, Vector3 point) {
    const auto spot = world.Place(point);
    if (!spot) {
        placed = false;
        return false;
    }
    route->polygon = spot->polygon;
    route->generation = world.Generation();
    simulated = spot->position;
    simulatedValid = placed = true;
    // Writing the snapped position back also keeps the next Settle from mistaking the snap for a
    // teleport.
    if (updatePosition) transform().SetPosition(simulated);
    return true;
}

void NavMeshAgent::Plan(detour::NavWorld& world) {
    // Both requests are cleared before planning, so a goal that yields no route is not retried at
    // every step.
    pending = false;
    replan = false;
    const auto end = world.Place(goal);
    detour::RouteResult result;
    if (end) result = route->Plan(world, {route->polygon, simulated}, *end);
    status = result.status;
    if (result.status == PathStatus::Invalid) {
        DropPath();
        return;
    }
    routed = true;
    remaining = route->Remaining(simulated);
}

void NavMeshAgent::Advance(float deltaTime, detour::NavWorld& world) {
    const Vector3 start = simulated;
    if (routed && !isStopped && deltaTime > 0) {
        remaining = route->Remaining(simulated);
        if (remaining > stoppingDistance) {
            // From rest with acceleration 8, speed 3.5 and a step of 0.5, the sum of 4 is capped
            // at 3.5. An acceleration of zero or less means full speed at once.
            currentSpeed = acceleration > 0 ? std::min(speed, currentSpeed + acceleration * deltaTime) : speed;
            // With 2 remaining and a stoppingDistance of 1.5, at most 0.501 is walked, which
            // leaves 1.499 and so counts as arrived.
            Travel(std::min(currentSpeed * deltaTime, remaining - stoppingDistance + kArrivalSlack), world);
        }
        const bool atEnd = route->nextCorner >= route->CornerCount() || route->Remaining(simulated) < kArrivalSlack;
        if (routed && atEnd) FinishRoute(world);
    }
    if (routed) remaining = route->Remaining(simulated);
    if (!routed || isStopped || remaining <= stoppingDistance) currentSpeed = 0;
    // Taken from the distance really covered, so an agent held up by a wall reports less than
    // `currentSpeed`.
    currentVelocity = deltaTime > 0 ? (simulated - start) / deltaTime : Vector3{};
    if (updatePosition) transform().SetPosition(simulated);
    if (updateRotation) Turn(deltaTime);
}

void NavMeshAgent::Travel(float budget, detour::NavWorld& world) {
    auto& visited = world.Shared().visited;
    // A step may pass several corners. The limit on legs ends the loop even when legs of zero
    // length use up no budget.
    for (int legs = 0; budget > kMinimumStep && route->nextCorner < route->CornerCount() && legs < 2 * detour::kAgentCorners;
         ++legs) {
        const Vector3 corner = route->Corner(route->nextCorner);
        const float gap = Vector3::Distance(simulated, corner);
        const bool reaches = gap <= budget;
        // The division is reached only when `gap` exceeds a positive budget. With a budget of 0.5
        // and a gap of 2, the aim lies a quarter of the way to the corner.
        const Vector3 aim = reaches ? corner : simulated + (corner - simulated) * (budget / gap);
        Vector3 reached;
        int crossed = world.Slide(route->polygon, simulated, aim, reached, visited.data(), detour::kVisitedPolygons);
        if (crossed == 0 || HorizontalDistance(reached, aim) > kSlideTolerance) {
            // Corners sit on polygon edges, so a leg can run exactly along an edge shared
            // by two polygons; rounding may then leave its aim inside neither and the
            // slide clamps it to some far wall. The leg lies inside the corridor by
            // construction, so its aim is taken directly when the corridor holds it.
            const auto onCorridor = route->PlaceOnCorridor(world, aim);
            if (onCorridor) {
                reached = onCorridor->position;
                visited[0] = onCorridor->polygon;
            }
            crossed = onCorridor ? 1 : 0;
        }
        if (crossed == 0) {
            // Neither the slide nor the corridor gave a position, so the agent stays put and plans
            // again in its next step.
            replan = true;
            break;
        }
        simulated = reached;
        // With a budget of 1 and a corner 0.4 away, 0.6 is left for the next leg.
        budget -= reaches ? gap : budget;
        const auto drift = route->Follow(world, visited.data(), crossed, reached);
        if (drift == detour::AgentRoute::Drift::Lost) {
            replan = true;
            break;
        }
        if (drift == detour::AgentRoute::Drift::Rejoined) {
            // The corners are rebuilt from here, so `nextCorner` must not be advanced as if it
            // still referred to the old list.
            route->Recorner(world, simulated);
            continue;
        }
        if (reaches) ++route->nextCorner;
    }
}

void NavMeshAgent::FinishRoute(detour::NavWorld& world) {
    if (route->CornersReachEnd() && !route->CorridorCut()) {
        DropPath(); // arrived: the path is used up
        return;
    }
    // The corners or the corridor stopped short of the goal: take the next stretch.
    if (!route->CornersReachEnd() && route->Recorner(world, simulated) && route->CornerCount() > 1) return;
    // Reached when the corridor was cut short or no further stretch of corners was found; the next
    // step plans again from here toward the same goal.
    replan = true;
}

void NavMeshAgent::Turn(float deltaTime) {
    const Vector3 heading{currentVelocity.x, 0, currentVelocity.z};
    // Below a speed of about 0.001 the heading is mostly noise, so the agent keeps facing as it
    // was.
    if (deltaTime <= 0 || heading.SqrMagnitude() < 1e-6f) return;
    Transform& body = transform();
    const Quaternion wanted = Quaternion::LookRotation(heading);
    const Quaternion current = body.Rotation();
    const float angle = Quaternion::Angle(current, wanted);
    const float turn = angularSpeed * deltaTime;
    // With 90 degrees to go and 30 allowed in this step, Slerp covers a third. An angle of 0 takes
    // the first branch, which avoids dividing by it.
    body.SetRotation(angle <= turn ? wanted : Quaternion::Slerp(current, wanted, turn / angle));
}

// Leaves `pending`, `goal` and `status` alone: Settle relies on the first to plan again, and after
// a failed Plan the status still tells the outcome.
void NavMeshAgent::DropPath() {
    routed = false;
    replan = false;
    remaining = 0;
    route->Clear();
}

} // namespace ng
