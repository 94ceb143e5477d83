#pragma once
// The level geometry flattened once into the arrays Recast reads, with each triangle's
// walkability and its horizontal extent so every tile picks out only what touches it.

#include "engine/navigation/NavMeshGeometry.h"

#include <Recast.h>

#include <string>
#include <vector>

namespace ng::detour {

struct TriangleSoup {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    std::vector<float> extents; // minX, minZ, maxX, maxZ per triangle
    float bmin[3] = {};
    float bmax[3] = {};

    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(areas.size()); }

    // Why the geometry cannot be used, or empty.
    std::string Fill(const NavMeshGeometry& geometry, float maxSlopeDegrees, rcContext& context);
};

} // namespace ng::detour
