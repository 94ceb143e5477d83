/*
 * Validates level geometry and copies it into flat arrays, then derives each triangle's
 * walkability, the overall bounds and each triangle's horizontal extent. The later steps index
 * vertices without checking, so validation has to come first.
 */
#include "engine/navigation/detour/TriangleSoup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ng::detour {

// Can be called again, as each array is rebuilt. After an error the arrays may be half filled and
// must not be used.
std::string TriangleSoup::Fill(const NavMeshGeometry& geometry, float maxSlopeDegrees, rcContext& context) {
    if (geometry.indices.empty()) return "the geometry has no triangles";
    if (geometry.indices.size() % 3 != 0) return "the geometry's index count is not a multiple of three";
    // Recast takes counts and indices as int, and three floats are stored per vertex.
    if (geometry.vertices.size() > static_cast<size_t>(INT_MAX / 3) ||
        geometry.indices.size() > static_cast<size_t>(INT_MAX)) {
        return "the geometry is too large";
    }
    vertices.clear();
    vertices.reserve(geometry.vertices.size() * 3);
    for (const Vector3& v : geometry.vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            return "the geometry has a vertex that is not finite";
        }
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    }
    triangles.clear();
    triangles.reserve(geometry.indices.size());
    for (uint32_t index : geometry.indices) {
        // Checked before the cast to int. It also refuses geometry with indices but no vertices,
        // which rcCalcBounds could not handle.
        if (index >= geometry.vertices.size()) return "the geometry has an index past its last vertex";
        triangles.push_back(static_cast<int>(index));
    }
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    // Recast only marks the triangles that are flat enough, so the rest must start out as
    // unwalkable.
    areas.assign(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, maxSlopeDegrees, vertices.data(), VertexCount(), triangles.data(), triangleCount,
                            areas.data());
    rcCalcBounds(vertices.data(), VertexCount(), bmin, bmax);

    extents.resize(static_cast<size_t>(triangleCount) * 4);
    for (size_t t = 0; t < static_cast<size_t>(triangleCount); ++t) {
        float* e = &extents[t * 4];
        // Starts inside out, so the first corner sets all four values.
        e[0] = e[1] = INFINITY;
        e[2] = e[3] = -INFINITY;
        for (size_t corner = 0; corner < 3; ++corner) {
            const float* v = &vertices[static_cast<size_t>(triangles[t * 3 + corner]) * 3];
            e[0] = std::min(e[0], v[0]);
            e[1] = std::min(e[1], v[2]);
            e[2] = std::max(e[2], v[0]);
            e[3] = std::max(e[3], v[2]);
        }
    }
    return {};
}

} // namespace ng::detour
