/*
 * Owns the navigation mesh and answers placement, route and sliding queries on it through a single
 * Detour query object. Adopt must succeed first; Place then turns a world point into a polygon and
 * position, which FindRoute and Slide can start from. Polygon ids belong to one mesh, so a caller
 * that keeps them must compare generations before using them again.
 */
#include "engine/navigation/detour/NavWorld.h"

#include "engine/navigation/detour/Convert.h"
#include "engine/navigation/detour/TileBuilder.h"

namespace ng::detour {

NavWorld::NavWorld() : query(dtAllocNavMeshQuery()), scratch(std::make_unique<Scratch>()) {
    filter.setIncludeFlags(kWalkableFlag);
    filter.setExcludeFlags(0);
}

NavWorld::~NavWorld() = default;

bool NavWorld::Adopt(Owned<dtNavMesh> built) {
    Clear();
    // Clear has already run, so a failed init leaves no mesh rather than the previous one. The
    // query keeps the raw pointer, which stays valid because the move below transfers ownership
    // without moving the mesh object.
    if (!built || !query || dtStatusFailed(query->init(built.get(), kQueryNodes))) return false;
    mesh = std::move(built);
    return true;
}

void NavWorld::Clear() {
    ++generation;
    mesh.reset();
}

std::optional<Placement> NavWorld::Place(Vector3 point, Vector3 halfExtents) const {
    if (!mesh) return std::nullopt;
    Placement placed;
    float nearest[3];
    const Point center(point);
    const Point extents(halfExtents);
    // Finding nothing in the box still counts as success in Detour and leaves polygon 0, hence the
    // second test.
    if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &placed.polygon, nearest)) || placed.polygon == 0) {
        return std::nullopt;
    }
    placed.position = ToVector(nearest);
    return placed;
}

float NavWorld::HeightAt(dtPolyRef polygon, Vector3 point) const {
    float height = point.y;
    if (dtStatusSucceed(query->getPolyHeight(polygon, Point(point), &height))) return height;
    // Just outside the polygon (on its edge, by rounding): take the closest point's height.
    float closest[3];
    if (dtStatusSucceed(query->closestPointOnPoly(polygon, Point(point), closest, nullptr))) return closest[1];
    return point.y;
}

RouteResult NavWorld::FindRoute(const Placement& start, const Placement& end, dtPolyRef* polygons, int maxPolygons,
                                float* corners, unsigned char* cornerFlags, int maxCorners) const {
    RouteResult result;
    if (!mesh) return result;
    const Point from(start.position);
    const Point to(end.position);
    const dtStatus found =
        query->findPath(start.polygon, end.polygon, from, to, &filter, polygons, &result.polygonCount, maxPolygons);
    if (dtStatusFailed(found) || result.polygonCount == 0) return {};
    result.corridorCut = dtStatusDetail(found, DT_BUFFER_TOO_SMALL);
    result.cornerCount =
        FindCorners(start.position, end.position, polygons, result.polygonCount, corners, cornerFlags, maxCorners);
    if (result.cornerCount == 0) return {};
    // When the goal can't be reached, Detour still succeeds with a corridor ending at the nearest
    // polygon it found. A corridor cut by maxPolygons also ends short, so it reads as Partial too.
    const bool reachesEnd = polygons[result.polygonCount - 1] == end.polygon;
    result.status = reachesEnd ? PathStatus::Complete : PathStatus::Partial;
    return result;
}

int NavWorld::FindCorners(Vector3 start, Vector3 end, const dtPolyRef* polygons, int polygonCount, float* corners,
                          unsigned char* cornerFlags, int maxCorners) const {
    int count = 0;
    if (dtStatusFailed(query->findStraightPath(Point(start), Point(end), polygons, polygonCount, corners, cornerFlags, nullptr,
                                               &count, maxCorners))) {
        return 0;
    }
    return count;
}

int NavWorld::Slide(dtPolyRef start, Vector3 from, Vector3 to, Vector3& reached, dtPolyRef* visited, int maxVisited) const {
    float result[3];
    int count = 0;
    if (dtStatusFailed(query->moveAlongSurface(start, Point(from), Point(to), &filter, result, visited, &count, maxVisited)) ||
        count == 0) {
        reached = from;
        return 0;
    }
    reached = ToVector(result);
    // moveAlongSurface doesn't fit its result to the surface height, so y is read from the last
    // polygon crossed.
    reached.y = HeightAt(visited[count - 1], reached);
    return count;
}

} // namespace ng::detour
