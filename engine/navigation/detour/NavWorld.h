#pragma once
// The built Detour mesh and the one query object every search goes through, with the
// scratch buffers a single query needs. Navigation runs on the main thread only, so one
// query and one set of buffers serve the mesh's own queries and every agent in turn.

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/detour/Handles.h"

#include <array>
#include <memory>
#include <optional>

namespace ng::detour {

inline constexpr int kQueryNodes = 8192;    // A* nodes: enough for a path across a whole level
inline constexpr int kQueryPolygons = 4096; // corridor of a one-off path query
inline constexpr int kQueryCorners = 1024;  // corners of a one-off path query
inline constexpr int kVisitedPolygons = 32; // polygons crossed in one slide along the surface
// How far a requested point may lie from the mesh, on each axis, and still be placed on it.
inline constexpr float kPlacementReach = 3.0f;

struct Placement {
    dtPolyRef polygon = 0;
    Vector3 position;
};

struct RouteResult {
    PathStatus status = PathStatus::Invalid;
    int polygonCount = 0;
    int cornerCount = 0;
    // The corridor did not fit its buffer: the route stops short and the goal lies further on.
    bool corridorCut = false;
};

class NavWorld {
public:
    struct Scratch {
        std::array<dtPolyRef, kQueryPolygons> polygons;
        std::array<float, kQueryCorners * 3> corners;
        std::array<unsigned char, kQueryCorners> cornerFlags;
        std::array<dtPolyRef, kVisitedPolygons> visited;
    };

    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Takes over a freshly built mesh; every polygon id handed out before is stale now.
    bool Adopt(Owned<dtNavMesh> built);
    void Clear();
    bool IsBuilt() const { return mesh != nullptr; }
    // Changes whenever the mesh is replaced, so holders of polygon ids know to re-place.
    int Generation() const { return generation; }

    // The nearest point of the mesh inside the box of the given half size around `point`.
    std::optional<Placement> Place(Vector3 point, Vector3 halfExtents) const;
    std::optional<Placement> Place(Vector3 point) const {
        return Place(point, {kPlacementReach, kPlacementReach, kPlacementReach});
    }
    // The surface height under `point` on the polygon (the detail mesh, so ramps are exact).
    float HeightAt(dtPolyRef polygon, Vector3 point) const;
    RouteResult FindRoute(const Placement& start, const Placement& end, dtPolyRef* polygons, int maxPolygons,
                          float* corners, unsigned char* cornerFlags, int maxCorners) const;
    // Corners along an existing corridor, e.g. after the mover left and rejoined it.
    int FindCorners(Vector3 start, Vector3 end, const dtPolyRef* polygons, int polygonCount, float* corners,
                    unsigned char* cornerFlags, int maxCorners) const;
    // Moves from `from` (on `start`) toward `to` over connected polygons, stopping at the
    // mesh edge. Returns how many polygons were crossed; the last is where it ended.
    int Slide(dtPolyRef start, Vector3 from, Vector3 to, Vector3& reached, dtPolyRef* visited, int maxVisited) const;

    const dtNavMeshQuery& Query() const { return *query; }
    const dtQueryFilter& Filter() const { return filter; }
    Scratch& Shared() const { return *scratch; }

private:
    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query;
    dtQueryFilter filter;
    std::unique_ptr<Scratch> scratch;
    int generation = 0;
};

} // namespace ng::detour
