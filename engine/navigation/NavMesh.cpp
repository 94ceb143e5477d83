/*
 * Owns the navigation world, answers position, path and ray queries on it, and steps the
 * registered agents once per navigation phase. Build hands a finished mesh to the world; queries
 * first place their points on that mesh and then run on polygon and corner buffers shared by all
 * of them, so results must be copied out before the next query. Agents and mesh hold plain
 * pointers to each other, which registration and both destructors keep in step.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/detour/Convert.h"
#include "engine/navigation/detour/NavWorld.h"
#include "engine/navigation/detour/TiledMeshBuilder.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstdlib>

namespace ng {

namespace {
// Top of a chain linked through `previous`: a newer mesh covers the older one, which becomes
// current again when the newer is destroyed.
NavMesh* currentMesh = nullptr;
} // namespace

NavMesh::NavMesh(Engine& owner) : engine(owner), world(std::make_unique<detour::NavWorld>()) {
    previous = currentMesh;
    currentMesh = this;
    agents.reserve(128);
    engine.AddSystem(FramePhase::Navigation, this);
    // Agents created before the mesh existed join it now.
    std::vector<NavMeshAgent*> waiting;
    engine.PersistentScene().FindObjectsOfType(waiting, true);
    engine.ActiveScene().FindObjectsOfType(waiting, true);
    // Attach finds its mesh through TryCurrent, so `currentMesh` has to be set before this loop.
    // Agents that already have a mesh ignore the call.
    for (NavMeshAgent* agent : waiting) agent->Attach();
}

NavMesh::~NavMesh() {
    engine.RemoveSystem(this);
    // Detach clears the agent's mesh pointer without calling Unregister, so the list stays
    // unchanged during the loop and the agent's own destructor will not reach back into a dead
    // mesh.
    for (NavMeshAgent* agent : agents) agent->Detach();
    if (currentMesh == this) currentMesh = previous;
}

NavMesh& NavMesh::Current() {
    if (!currentMesh) {
        Log::Error("no navigation mesh exists");
        std::abort();
    }
    return *currentMesh;
}

NavMesh* NavMesh::TryCurrent() { return currentMesh; }

NavMeshBuildResult NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& buildSettings) {
    const auto started = std::chrono::steady_clock::now();
    detour::BuiltMesh built = detour::BuildTiledMesh(geometry, buildSettings);
    NavMeshBuildResult result;
    result.ok = built.mesh && world->Adopt(std::move(built.mesh));
    if (!result.ok) {
        // A failed build also discards the mesh that was there before, while `settings` keeps the
        // values of the last successful build.
        world->Clear();
        polygonCount = 0;
        result.error = built.error.empty() ? "Detour could not open the built mesh" : built.error;
        Log::Error("navigation mesh build failed: " + result.error);
    } else {
        polygonCount = result.polygons = built.polygons;
        result.tiles = built.tiles;
        settings = buildSettings;
    }
    result.buildMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return result;
}

void NavMesh::Clear() {
    world->Clear();
    polygonCount = 0;
}

bool NavMesh::IsBuilt() const { return world->IsBuilt(); }

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 point, float maxDistance) const {
    // Written as a negation so that NaN is rejected along with negative distances.
    if (!(maxDistance >= 0)) return std::nullopt;
    // Keeps the search box from having no size when maxDistance is 0.
    const float reach = std::max(maxDistance, 1e-3f);
    const auto placed = world->Place(point, {reach, reach, reach});
    if (!placed) return std::nullopt;
    const float distance = Vector3::Distance(point, placed->position);
    // With maxDistance 1, a point offset by 0.9 on both x and z lies in the box but 1.27 away, so
    // it is refused. The small margin absorbs rounding.
    if (distance > maxDistance + 1e-4f) return std::nullopt; // found in the box's corner, outside the sphere
    return NavMeshHit{placed->position, distance, Vector3::Up()};
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    // Reset first, so that a false return never leaves an earlier route in the caller's path.
    path.corners.clear();
    path.status = PathStatus::Invalid;
    const auto start = world->Place(from);
    const auto end = world->Place(to);
    if (!start || !end) return false;
    auto& scratch = world->Shared();
    const detour::RouteResult route = world->FindRoute(*start, *end, scratch.polygons.data(), detour::kQueryPolygons,
                                                       scratch.corners.data(), scratch.cornerFlags.data(), detour::kQueryCorners);
    if (route.status == PathStatus::Invalid) return false;
    path.corners.resize(static_cast<size_t>(route.cornerCount));
    // Corners are packed as three floats each; corner 2 starts at index 6.
    for (size_t i = 0; i < path.corners.size(); ++i) path.corners[i] = detour::ToVector(&scratch.corners[i * 3]);
    // The end flag is missing from the last corner when the corner buffer filled up before the
    // goal. Such a path is reported as Partial even if its polygon route is complete. Reading the
    // last flag relies on a valid route having at least one corner.
    const bool cornersComplete = (scratch.cornerFlags[static_cast<size_t>(route.cornerCount - 1)] & DT_STRAIGHTPATH_END) != 0;
    path.status = route.status == PathStatus::Complete && cornersComplete ? PathStatus::Complete : PathStatus::Partial;
    return true;
}

bool NavMesh::IsReachable(Vector3 from, Vector3 to, float tolerance) const {
    const auto start = world->Place(from);
    const auto end = world->Place(to);
    // Place may move `to` some way onto the mesh. If it lands 2 away and the tolerance is 0.5, the
    // answer is no, whatever the route would be.
    if (!start || !end || Vector3::Distance(end->position, to) > tolerance) return false;
    auto& scratch = world->Shared();
    const detour::RouteResult route = world->FindRoute(*start, *end, scratch.polygons.data(), detour::kQueryPolygons,
                                                       scratch.corners.data(), scratch.cornerFlags.data(), detour::kQueryCorners);
    return route.status == PathStatus::Complete;
}

std::optional<NavMeshHit> NavMesh::Raycast(Vector3 from, Vector3 to) const {
    const auto start = world->Place(from);
    if (!start) return NavMeshHit{from, 0, Vector3::Up()};
    auto& scratch = world->Shared();
    float t = 0;
    float normal[3] = {0, 0, 0};
    int crossed = 0;
    const dtStatus status = world->Query().raycast(start->polygon, detour::Point(start->position), detour::Point(to),
                                                   &world->Filter(), &t, normal, scratch.polygons.data(), &crossed,
                                                   detour::kQueryPolygons);
    if (dtStatusFailed(status)) return NavMeshHit{start->position, 0, Vector3::Up()};
    // Detour reports FLT_MAX when the ray reaches its end without meeting a wall.
    if (t == FLT_MAX) return std::nullopt;
    // `t` is a fraction of the segment: from x = 0 to x = 10, a `t` of 0.25 stops at x = 2.5.
    Vector3 point = start->position + (to - start->position) * t;
    // Detour casts the ray in the horizontal plane, so the interpolated height may be off the
    // surface; the last polygon crossed supplies the real one.
    if (crossed > 0) point.y = world->HeightAt(scratch.polygons[static_cast<size_t>(crossed - 1)], point);
    return NavMeshHit{point, Vector3::Distance(start->position, point), Vector3{normal[0], 0, normal[2]}.Normalized()};
}

void NavMesh::Step(float deltaTime) {
    // Agents are components: nothing here can destroy one or change the list.
    for (NavMeshAgent* agent : agents) {
        if (agent->IsActiveAndEnabled() && !agent->IsDestroyed()) agent->StepOnMesh(deltaTime, *world);
    }
}

void NavMesh::Register(NavMeshAgent* agent) {
    // A second entry would step the agent twice per frame.
    if (std::find(agents.begin(), agents.end(), agent) == agents.end()) agents.push_back(agent);
}

void NavMesh::Unregister(NavMeshAgent* agent) { std::erase(agents, agent); }

} // namespace ng
