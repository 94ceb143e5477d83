#include "engine/navigation/detour/AgentRoute.h"

#include "engine/navigation/detour/Convert.h"

#include <algorithm>
#include <cmath>

namespace ng::detour {

void AgentRoute::Clear() {
    corridorCount = 0;
    cornerCount = 0;
    nextCorner = 0;
    corridorCut = false;
}

RouteResult AgentRoute::Plan(const NavWorld& world, const Placement& from, const Placement& to) {
    Clear();
    const RouteResult result =
        world.FindRoute(from, to, corridor.data(), kAgentPolygons, corners.data(), cornerFlags.data(), kAgentCorners);
    if (result.status == PathStatus::Invalid) return result;
    corridorCount = result.polygonCount;
    cornerCount = result.cornerCount;
    corridorCut = result.corridorCut;
    end = to.position;
    nextCorner = cornerCount > 1 ? 1 : 0; // the first corner is where the agent stands
    return result;
}

AgentRoute::Drift AgentRoute::Follow(const NavWorld& world, const dtPolyRef* visited, int visitedCount, Vector3 reached) {
    polygon = visited[visitedCount - 1];
    if (TrimTo(polygon)) return Drift::OnCorridor;
    // A leg that runs exactly along an edge the corridor shares with a polygon beside it
    // (a tile seam, say) may end, by rounding, on that other polygon. The corridor's own
    // polygon under the point is kept then: patching in the neighbour would send the agent
    // back to the last corner.
    if (const auto own = PlaceOnCorridor(world, reached)) {
        polygon = own->polygon;
        TrimTo(polygon);
        return Drift::OnCorridor;
    }
    return Patch(visited, visitedCount);
}

bool AgentRoute::TrimTo(dtPolyRef first) {
    const auto* hit = std::find(corridor.data(), corridor.data() + corridorCount, first);
    if (hit == corridor.data() + corridorCount) return false;
    const int start = static_cast<int>(hit - corridor.data());
    if (start == 0) return true;
    std::copy(corridor.data() + start, corridor.data() + corridorCount, corridor.data());
    corridorCount -= start;
    return true;
}

std::optional<Placement> AgentRoute::PlaceOnCorridor(const NavWorld& world, Vector3 point) const {
    constexpr int kLookAhead = 8;    // the agent is never far into its corridor
    constexpr float kOnEdge = 1e-3f; // rounding, not a real step aside
    const Point at(point);
    for (int i = 0; i < std::min(corridorCount, kLookAhead); ++i) {
        float closest[3];
        const dtPolyRef candidate = corridor[static_cast<size_t>(i)];
        if (dtStatusFailed(world.Query().closestPointOnPoly(candidate, at, closest, nullptr))) continue;
        const float dx = closest[0] - point.x, dz = closest[2] - point.z;
        if (dx * dx + dz * dz < kOnEdge * kOnEdge && std::fabs(closest[1] - point.y) < 0.5f) {
            return Placement{candidate, {point.x, closest[1], point.z}};
        }
    }
    return std::nullopt;
}

AgentRoute::Drift AgentRoute::Patch(const dtPolyRef* visited, int visitedCount) {
    // The furthest corridor polygon the slide touched, reached by its latest visit.
    for (int onCorridor = corridorCount - 1; onCorridor >= 0; --onCorridor) {
        int v = visitedCount - 1;
        while (v >= 0 && visited[v] != corridor[static_cast<size_t>(onCorridor)]) --v;
        if (v < 0) continue;
        const int detour = visitedCount - 1 - v; // polygons crossed after leaving the corridor
        const int keep = std::min(corridorCount - onCorridor, kAgentPolygons - detour);
        if (keep < corridorCount - onCorridor) corridorCut = true;
        dtPolyRef* const from = corridor.data() + onCorridor;
        dtPolyRef* const to = corridor.data() + detour;
        if (to < from) {
            std::copy(from, from + keep, to);
        } else if (to > from) {
            std::copy_backward(from, from + keep, to + keep);
        }
        // Back the way the slide came: from the agent's polygon to where it left.
        for (int i = 0; i < detour; ++i) corridor[static_cast<size_t>(i)] = visited[visitedCount - 1 - i];
        corridorCount = detour + keep;
        return Drift::Rejoined;
    }
    return Drift::Lost;
}

bool AgentRoute::Recorner(const NavWorld& world, Vector3 from) {
    cornerCount = corridorCount > 0 ? world.FindCorners(from, end, corridor.data(), corridorCount, corners.data(),
                                                        cornerFlags.data(), kAgentCorners)
                                    : 0;
    nextCorner = cornerCount > 1 ? 1 : 0;
    return cornerCount > 0;
}

bool AgentRoute::CornersReachEnd() const {
    return cornerCount > 0 && (cornerFlags[static_cast<size_t>(cornerCount - 1)] & DT_STRAIGHTPATH_END) != 0;
}

float AgentRoute::Remaining(Vector3 position) const {
    if (nextCorner >= cornerCount) return 0;
    float remaining = Vector3::Distance(position, Corner(nextCorner));
    for (int i = nextCorner; i + 1 < cornerCount; ++i) remaining += Vector3::Distance(Corner(i), Corner(i + 1));
    return remaining;
}

} // namespace ng::detour
