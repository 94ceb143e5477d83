#pragma once
// The level's navigation mesh: built once per level from its static geometry, queried by
// AI and the level validator, and stepping every NavMeshAgent in the navigation phase of
// the frame (after LateUpdate, before rendering).
//
// One per engine; game code reaches it through NavMesh::Current(). It must not outlive
// the engine it was created with. Queries share scratch buffers: main thread only.

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuildResult.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

#include <memory>
#include <optional>
#include <vector>

namespace ng {

class NavMeshAgent;
namespace detour {
class NavWorld;
}

class NavMesh final : public FrameSystem {
public:
    explicit NavMesh(Engine& engine);
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The navigation mesh of this process (the last one constructed and still alive).
    static NavMesh& Current();
    static NavMesh* TryCurrent();

    // Replaces the mesh, blocking until its tiles are built (on settings.buildThreads
    // threads). On failure there is no mesh afterwards (agents stop) and the error says
    // why. Agents re-place themselves on the new mesh at their next step.
    NavMeshBuildResult Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
    void Clear();
    bool IsBuilt() const;
    int PolygonCount() const { return polygonCount; }
    const NavMeshBuildSettings& BuildSettings() const { return settings; }

    // The nearest point of the mesh within maxDistance of `point`, if any.
    std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance) const;
    // Corners of the shortest route from `from` to `to` (each placed on the mesh if within
    // a few metres of it). True for a complete or a partial route; the path's vector is reused.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;
    // Whether a complete route leads from `from` to within `tolerance` of `to`.
    bool IsReachable(Vector3 from, Vector3 to, float tolerance) const;
    // Walks a straight line over the surface from `from` toward `to`: the point where it
    // meets the mesh edge, or nothing when the whole line is walkable. A start off the mesh
    // counts as blocked at once.
    std::optional<NavMeshHit> Raycast(Vector3 from, Vector3 to) const;

    void Step(float deltaTime) override;

private:
    friend class NavMeshAgent;
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    detour::NavWorld& World() const { return *world; }

    Engine& engine;
    std::unique_ptr<detour::NavWorld> world;
    std::vector<NavMeshAgent*> agents;
    NavMeshBuildSettings settings;
    int polygonCount = 0;
    NavMesh* previous = nullptr;
};

} // namespace ng
