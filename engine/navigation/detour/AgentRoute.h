#pragma once
// One agent's route: the corridor of polygons from where it stands to its goal and the
// corners it walks between, in buffers sized once so that following, trimming and
// re-planning never allocate.

#include "engine/navigation/detour/NavWorld.h"

#include <array>
#include <optional>

namespace ng::detour {

inline constexpr int kAgentPolygons = 512;
inline constexpr int kAgentCorners = 128;

class AgentRoute {
public:
    enum class Drift {
        OnCorridor, // still inside it; the corridor now starts where the agent is
        Rejoined,   // stepped off and back: the corridor was patched, its corners are stale
        Lost,       // nowhere near it: plan again
    };

    // Polygon under the agent, and the mesh generation that id belongs to.
    dtPolyRef polygon = 0;
    int generation = -1;
    int nextCorner = 0;

    void Clear();
    RouteResult Plan(const NavWorld& world, const Placement& from, const Placement& to);
    // After a slide ending at `reached`: moves the agent to the slide's last polygon and
    // shrinks or patches the corridor to begin there.
    Drift Follow(const NavWorld& world, const dtPolyRef* visited, int visitedCount, Vector3 reached);
    // New corners from `from` along the current corridor.
    bool Recorner(const NavWorld& world, Vector3 from);

    // The point on one of the next few corridor polygons, if it lies on one (give or take
    // rounding), with that polygon's height there.
    std::optional<Placement> PlaceOnCorridor(const NavWorld& world, Vector3 point) const;
    int CornerCount() const { return cornerCount; }
    Vector3 Corner(int index) const {
        const float* c = &corners[static_cast<size_t>(index) * 3];
        return {c[0], c[1], c[2]};
    }
    // The corners stop at the goal (not cut short by a full buffer).
    bool CornersReachEnd() const;
    bool CorridorCut() const { return corridorCut; }
    // Along the corners still ahead, starting from `position`.
    float Remaining(Vector3 position) const;

private:
    bool TrimTo(dtPolyRef first);
    Drift Patch(const dtPolyRef* visited, int visitedCount);

    std::array<dtPolyRef, kAgentPolygons> corridor{};
    std::array<float, kAgentCorners * 3> corners{};
    std::array<unsigned char, kAgentCorners> cornerFlags{};
    Vector3 end;
    int corridorCount = 0;
    int cornerCount = 0;
    bool corridorCut = false;
};

} // namespace ng::detour
