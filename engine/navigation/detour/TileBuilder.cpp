/*
 * Turns the triangles around one grid square into a packed Detour tile. Build runs a fixed chain:
 * gather triangles, voxelise, filter, shrink by the agent radius, split into regions, trace
 * outlines, make polygons and pack. Each stage works on what the earlier ones left, and a failing
 * stage ends the chain with an error. A square with nothing to walk on gives an empty tile and
 * leaves the error untouched, which sets it apart from a failure. The triangle buffers and the
 * Recast context are members reused from call to call, so one builder can't run two builds at
 * once.
 */
#include "engine/navigation/detour/TileBuilder.h"

#include <DetourNavMeshBuilder.h>

#include <cmath>
#include <cstring>

namespace ng::detour {

namespace {

// Recast puts a surface's voxel on top of the cell the surface falls in, up to a cell
// above it. Starting the field half a cell under a multiple of the cell height puts
// floors at round heights mid-cell, clear of rounding either way, so their voxel tops
// sit exactly half a cell up; the finished tile is lowered by that half cell.
float FieldFloor(float lowest, float cellHeight) {
    // For a lowest point of 0 and 0.05 m cells the field starts at -0.025; a floor there gets a
    // voxel top at 0.025, which Pack lowers back to 0.
    return std::floor(lowest / cellHeight) * cellHeight - 0.5f * cellHeight;
}

} // namespace

TileData TileBuilder::Build(int tileX, int tileZ, std::string& error) {
    rcConfig config = base;
    const float tileWorld = static_cast<float>(base.tileSize) * base.cs;
    const float border = static_cast<float>(base.borderSize) * base.cs;
    // The border widens the field on each side so that erosion and outlines near a seam take in
    // the neighbouring geometry. With 16 m tiles and a 0.6 m border, tile 1 covers 15.4 to 32.6 m
    // from the level's minimum.
    config.bmin[0] = soup.bmin[0] + static_cast<float>(tileX) * tileWorld - border;
    config.bmin[1] = FieldFloor(soup.bmin[1], config.ch);
    config.bmin[2] = soup.bmin[2] + static_cast<float>(tileZ) * tileWorld - border;
    config.bmax[0] = soup.bmin[0] + static_cast<float>(tileX + 1) * tileWorld + border;
    config.bmax[1] = soup.bmax[1] + config.ch;
    config.bmax[2] = soup.bmin[2] + static_cast<float>(tileZ + 1) * tileWorld + border;
    if (!GatherTriangles(config)) return {};

    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs, config.ch)) {
        return Fail("could not allocate the voxel field", error);
    }
    if (!rcRasterizeTriangles(&context, soup.vertices.data(), soup.VertexCount(), tileTriangles.data(), tileAreas.data(),
                              static_cast<int>(tileAreas.size()), *solid, config.walkableClimb)) {
        return Fail("could not voxelise the triangles", error);
    }
    // This filter can make a low obstacle walkable when the span under it is, so it must see the
    // areas before the next two clear any.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    if (settings.filterLedges) rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open)) {
        return Fail("could not build the open-space field", error);
    }
    solid.reset();
    if (config.walkableRadius > 0 && !rcErodeWalkableArea(&context, config.walkableRadius, *open)) {
        return Fail("could not erode the walkable area", error);
    }
    if (!Partition(*open, config)) return Fail("could not partition the walkable area", error);

    Owned<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *open, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return Fail("could not trace the region outlines", error);
    }
    if (contours->nconts == 0) return {};
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return Fail("could not build the polygons", error);
    }
    if (polygons->npolys == 0) return {};
    // Recast fails on a sample spacing under about a cell; Detour then triangulates the
    // polygons themselves.
    Owned<rcPolyMeshDetail> detail;
    if (config.detailSampleDist >= 0.9f * config.cs) {
        detail.reset(rcAllocPolyMeshDetail());
        if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *open, config.detailSampleDist,
                                              config.detailSampleMaxError, *detail)) {
            return Fail("could not build the surface detail", error);
        }
    }
    for (int i = 0; i < polygons->npolys; ++i) {
        // NavWorld's filter accepts only polygons carrying this flag, so its searches never enter
        // one left at 0.
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }
    return Pack(*polygons, detail.get(), tileX, tileZ, error);
}

bool TileBuilder::GatherTriangles(const rcConfig& config) {
    tileTriangles.clear();
    tileAreas.clear();
    bool anyWalkable = false;
    for (size_t t = 0; t < static_cast<size_t>(soup.TriangleCount()); ++t) {
        const float* e = &soup.extents[t * 4];
        // The extents hold min x, min z, max x and max z, so this drops triangles whose bounding
        // rectangle misses the bordered tile; one that just touches it stays.
        if (e[2] < config.bmin[0] || e[0] > config.bmax[0] || e[3] < config.bmin[2] || e[1] > config.bmax[2]) continue;
        tileTriangles.insert(tileTriangles.end(), &soup.triangles[t * 3], &soup.triangles[t * 3] + 3);
        tileAreas.push_back(soup.areas[t]);
        // Unwalkable triangles are kept because they still block, but a tile made only of them is
        // skipped.
        anyWalkable = anyWalkable || soup.areas[t] != RC_NULL_AREA;
    }
    return anyWalkable;
}

bool TileBuilder::Partition(rcCompactHeightfield& open, const rcConfig& config) {
    switch (settings.partition) {
    case NavMeshPartition::Monotone:
        return rcBuildRegionsMonotone(&context, open, config.borderSize, config.minRegionArea, config.mergeRegionArea);
    case NavMeshPartition::Layers:
        return rcBuildLayerRegions(&context, open, config.borderSize, config.minRegionArea);
    case NavMeshPartition::Watershed:
        break;
    }
    // Watershed regions grow from the distance field, so it must be built first; a failure there
    // skips the second call.
    return rcBuildDistanceField(&context, open) &&
           rcBuildRegions(&context, open, config.borderSize, config.minRegionArea, config.mergeRegionArea);
}

TileData TileBuilder::Pack(const rcPolyMesh& polygons, rcPolyMeshDetail* detail, int tileX, int tileZ, std::string& error) {
    const float drop = 0.5f * polygons.ch; // see FieldFloor
    dtNavMeshCreateParams params;
    // Fields not set below must read as zero, which tells Detour there are no off-mesh links and,
    // without detail, no detail mesh.
    std::memset(&params, 0, sizeof params);
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    if (detail) {
        // Detail heights are in world units and need shifting one by one, while polygon vertices
        // are cell counts from bmin and move when bmin[1] is lowered below. Both must drop by the
        // same amount or the two surfaces part.
        for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= drop;
        params.detailMeshes = detail->meshes;
        params.detailVerts = detail->verts;
        params.detailVertsCount = detail->nverts;
        params.detailTris = detail->tris;
        params.detailTriCount = detail->ntris;
    }
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = tileX;
    params.tileY = tileZ;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.bmin[1] -= drop;
    params.bmax[1] -= drop;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "a tile has more vertices or polygons than Detour takes in one tile; lower tileSize";
        return {};
    }
    TileData tile;
    // The buffer comes from Detour's allocator and is the caller's to free, so the tile takes it
    // over here.
    tile.data.reset(data);
    tile.size = size;
    tile.polygons = polygons.npolys;
    return tile;
}

TileData TileBuilder::Fail(const char* step, std::string& error) {
    error = step;
    if (!context.FirstError().empty()) error += ": " + context.FirstError();
    return {};
}

} // namespace ng::detour
