#pragma once
// Turns level geometry into a tiled Detour navigation mesh, building the tiles in parallel.

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/detour/Handles.h"

#include <string>

namespace ng::detour {

struct BuiltMesh {
    Owned<dtNavMesh> mesh; // empty when the build failed
    int polygons = 0;
    int tiles = 0;
    std::string error;
};

BuiltMesh BuildTiledMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);

} // namespace ng::detour
