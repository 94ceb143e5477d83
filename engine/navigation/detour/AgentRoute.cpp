#include "engine/navigation/detour/AgentRoute.h"

#include <algorithm>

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

AgentRoute::Drift AgentRoute::Follow(const dtPolyRef* visited, int visitedCount) {
    // The latest polygon of the slide that is on the corridor; polygons of a found
    // corridor are unique, so the first hit is the only one.
    for (int v = visitedCount - 1; v >= 0; --v) {
        const auto* hit = std::find(corridor.data(), corridor.data() + corridorCount, visited[v]);
        if (hit == corridor.data() + corridorCount) continue;
        const int onCorridor = static_cast<int>(hit - corridor.data());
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
        return detour == 0 ? Drift::OnCorridor : Drift::Rejoined;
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
