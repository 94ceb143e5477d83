#pragma once
// Builds one tile of the navigation mesh with Recast: voxelise the triangles touching the
// tile (and a border around it, so neighbouring tiles meet edge to edge), find the open
// space an agent fits in, shrink it by the radius, cut it into polygons and pack them as
// Detour tile data. One builder per thread; it keeps its scratch between tiles.

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/detour/BuildContext.h"
#include "engine/navigation/detour/Handles.h"
#include "engine/navigation/detour/TriangleSoup.h"

#include <Recast.h>

#include <string>
#include <vector>

namespace ng::detour {

// Polygon flag every walkable polygon carries; queries include only flagged polygons.
inline constexpr unsigned short kWalkableFlag = 0x01;

struct TileData {
    Owned<unsigned char> data; // empty for a tile with nothing walkable
    int size = 0;
    int polygons = 0;
};

class TileBuilder {
public:
    TileBuilder(const TriangleSoup& soup, const rcConfig& base, const NavMeshBuildSettings& settings)
        : soup(soup), base(base), settings(settings) {}

    // Sets `error` when Recast or Detour fails; an empty tile is not an error.
    TileData Build(int tileX, int tileZ, std::string& error);

private:
    bool GatherTriangles(const rcConfig& config);
    bool Partition(rcCompactHeightfield& open, const rcConfig& config);
    TileData Pack(const rcPolyMesh& polygons, rcPolyMeshDetail* detail, int tileX, int tileZ, std::string& error);
    TileData Fail(const char* step, std::string& error);

    const TriangleSoup& soup;
    const rcConfig& base;
    const NavMeshBuildSettings& settings;
    BuildContext context;
    std::vector<int> tileTriangles;
    std::vector<unsigned char> tileAreas;
};

} // namespace ng::detour
