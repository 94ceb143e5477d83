/*
 * Turns level geometry into one Detour mesh: the settings are checked, the triangles flattened
 * once, their bounds divided into a grid of square tiles, the tiles built by several threads and
 * the non-empty ones added to the mesh. Workers share the soup, config and settings as const data
 * and hand results back through one slot per tile. The mesh is sized from the finished tiles, so
 * it cannot be set up before they are all built. It moves into the result only after the last tile
 * is added, so a failed build returns an error and no partial mesh.
 */
#include "engine/navigation/detour/TiledMeshBuilder.h"

#include "engine/navigation/detour/BuildContext.h"
#include "engine/navigation/detour/TileBuilder.h"
#include "engine/navigation/detour/TriangleSoup.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace ng::detour {

namespace {

// Metres to cells, forgiving float noise: 0.3 / 0.1 must give 3, not 4.
int CellsUp(float metres, float cell) { return static_cast<int>(std::ceil(metres / cell - 1e-3f)); }
// The same tolerance the other way: a quotient of 2.9999998 must give 3, not 2.
int CellsDown(float metres, float cell) { return static_cast<int>(std::floor(metres / cell + 1e-3f)); }

// Returns the first problem found, or an empty string. The comparisons are written as !(x > 0)
// rather than x <= 0 so that NaN is refused too. The cell sizes are tested first because later
// checks divide by them.
std::string CheckSettings(const NavMeshBuildSettings& s) {
    if (!(s.cellSize > 0) || !(s.cellHeight > 0)) return "cellSize and cellHeight must be positive";
    if (!(s.agentRadius >= 0) || !(s.agentMaxClimb >= 0)) return "agentRadius and agentMaxClimb must not be negative";
    if (!(s.agentMaxSlope >= 0 && s.agentMaxSlope < 90)) return "agentMaxSlope must be at least 0 and under 90 degrees";
    if (!(s.agentHeight > 0) || CellsUp(s.agentHeight, s.cellHeight) < 3) {
        return "agentHeight must span at least three cell heights";
    }
    if (CellsUp(s.agentRadius, s.cellSize) >= 250) return "agentRadius spans too many cells";
    if (!(s.tileSize > 0) || CellsDown(s.tileSize, s.cellSize) < 16) return "tileSize must span at least 16 cells";
    if (s.regionMinSize < 0 || s.regionMergeSize < 0 || !(s.edgeMaxLength >= 0) || !(s.maxSimplificationError >= 0) ||
        !(s.detailSampleDistance >= 0) || !(s.detailSampleMaxError >= 0)) {
        return "region sizes, edge length, errors and sample distance must not be negative";
    }
    return {};
}

// Needs settings that passed CheckSettings, since it divides by the cell sizes. Height and radius
// round up and climb rounds down, so rounding never flatters the agent: with 0.2 cells a radius of
// 0.5 becomes 3 cells, while a climb of 0.5 becomes 2. The bounds stay zero here because all tiles
// share this config.
rcConfig MakeConfig(const NavMeshBuildSettings& s) {
    rcConfig config;
    std::memset(&config, 0, sizeof config);
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    config.walkableHeight = CellsUp(s.agentHeight, s.cellHeight);
    config.walkableClimb = CellsDown(s.agentMaxClimb, s.cellHeight);
    config.walkableRadius = CellsUp(s.agentRadius, s.cellSize);
    // A length under one cell becomes 0, which Recast takes as no limit on edge length.
    config.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    config.maxSimplificationError = s.maxSimplificationError;
    // The settings give region sizes as the side of a square, Recast wants cell counts: 8 becomes
    // 64.
    config.minRegionArea = s.regionMinSize * s.regionMinSize;
    config.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = CellsDown(s.tileSize, s.cellSize);
    // Erosion and region growth read a few cells past the radius; with this much overlap
    // the polygons of neighbouring tiles share their edges exactly.
    config.borderSize = config.walkableRadius + 3;
    // The border lies on both sides: 64 cells with a radius of 3 have a border of 6 and a field 76
    // cells wide.
    config.width = config.height = config.tileSize + 2 * config.borderSize;
    config.detailSampleDist = s.detailSampleDistance;
    config.detailSampleMaxError = s.detailSampleMaxError;
    return config;
}

// A slot with neither data nor error is a tile with nothing walkable, or one skipped after another
// tile failed.
struct TileSlot {
    TileData tile;
    std::string error;
};

// Every worker takes the next unbuilt tile until none is left; each tile lands in its own
// slot, so the result does not depend on which thread built what.
void BuildTiles(const TriangleSoup& soup, const rcConfig& config, const NavMeshBuildSettings& settings, int tilesX,
                std::vector<TileSlot>& slots) {
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        TileBuilder builder(soup, config, settings);
        for (size_t i = next++; i < slots.size() && !failed; i = next++) {
            // Slots run row by row along x: with 5 tiles per row, slot 13 is x 3, z 2.
            const int x = static_cast<int>(i % static_cast<size_t>(tilesX));
            const int z = static_cast<int>(i / static_cast<size_t>(tilesX));
            slots[i].tile = builder.Build(x, z, slots[i].error);
            if (!slots[i].error.empty()) failed = true;
        }
    };
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t wanted = settings.buildThreads > 0 ? static_cast<size_t>(settings.buildThreads) : cores;
    std::vector<std::thread> helpers;
    // Counting starts at 1 because the calling thread works too: 8 wanted threads and 3 tiles
    // start 2 helpers.
    for (size_t t = 1; t < std::min(wanted, slots.size()); ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer threads, same mesh
        }
    }
    work();
    // The helpers use this function's locals by reference, so they must all finish before it
    // returns.
    for (std::thread& helper : helpers) helper.join();
}

} // namespace

BuiltMesh BuildTiledMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    BuiltMesh out;
    out.error = CheckSettings(settings);
    if (!out.error.empty()) return out;
    BuildContext context;
    TriangleSoup soup;
    out.error = soup.Fill(geometry, settings.agentMaxSlope, context);
    if (!out.error.empty()) return out;

    const rcConfig config = MakeConfig(settings);
    // Compared as a float, before any conversion to whole cells, so an enormous height cannot
    // overflow an integer.
    if ((soup.bmax[1] - soup.bmin[1]) / config.ch >= static_cast<float>(RC_SPAN_MAX_HEIGHT - 2)) {
        out.error = "the geometry is taller than the voxel field can hold; raise cellHeight";
        return out;
    }
    int gridWidth = 0, gridDepth = 0;
    rcCalcGridSize(soup.bmin, soup.bmax, config.cs, &gridWidth, &gridDepth);
    // Rounds up so a partial tile at the edge is kept: 130 cells in tiles of 64 give 3. Geometry
    // with no width still gets one tile.
    const int tilesX = std::max(1, (gridWidth + config.tileSize - 1) / config.tileSize);
    const int tilesZ = std::max(1, (gridDepth + config.tileSize - 1) / config.tileSize);
    if (static_cast<long long>(tilesX) * tilesZ > (1 << 16)) {
        out.error = "the geometry spans too many tiles; raise tileSize";
        return out;
    }

    std::vector<TileSlot> slots(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesZ));
    BuildTiles(soup, config, settings, tilesX, slots);
    int mostPolygons = 0, tileCount = 0, polygons = 0;
    // An error in any slot ends the build before empty tiles are considered, because a failure
    // leaves unbuilt slots that look empty.
    for (TileSlot& slot : slots) {
        if (!slot.error.empty()) {
            out.error = slot.error;
            return out;
        }
        if (!slot.tile.data) continue;
        mostPolygons = std::max(mostPolygons, slot.tile.polygons);
        polygons += slot.tile.polygons;
        ++tileCount;
    }
    if (tileCount == 0) {
        out.error = "the geometry has no walkable surface for this agent";
        return out;
    }

    dtNavMeshParams params;
    std::memset(&params, 0, sizeof params);
    rcVcopy(params.orig, soup.bmin);
    // Uses the rounded cell count, not the tileSize setting: 10 metres in 0.3 cells is 33 cells,
    // so tiles really are 9.9 metres wide.
    params.tileWidth = params.tileHeight = static_cast<float>(config.tileSize) * config.cs;
    // Detour shares its polygon id bits between tile, polygon and a reuse counter, so tight limits
    // matter: 300 tiles take 9 bits and 1000 polygons take 10, leaving 13 for the counter.
    params.maxTiles = tileCount;
    params.maxPolys = mostPolygons;
    Owned<dtNavMesh> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        out.error = "too many tiles and polygons for Detour's 32-bit polygon ids; raise cellSize";
        return out;
    }
    for (TileSlot& slot : slots) {
        if (!slot.tile.data) continue;
        // Ownership passes only on success. After a failure the slot still frees this tile, and
        // the local mesh frees those already added.
        if (dtStatusFailed(mesh->addTile(slot.tile.data.get(), slot.tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            out.error = "Detour could not add a tile";
            return out;
        }
        slot.tile.data.release(); // the mesh frees it now
    }
    out.mesh = std::move(mesh);
    out.polygons = polygons;
    out.tiles = tileCount;
    return out;
}

} // namespace ng::detour
