#pragma once
// A fixed triangle mesh for level geometry: floors, walls and props that never fly. It
// can move with its transform like any static collider, but it is never simulated by a
// rigid body and it cannot be a trigger for another mesh. Triangles are two-sided.

#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace ng {

class MeshCollider : public Collider {
public:
    // Three indices per triangle into `vertices` (local space). Bad input is logged and
    // leaves the collider without triangles, rather than reading outside the arrays.
    MeshCollider(std::vector<Vector3> vertices, std::vector<uint32_t> indices);

    const std::vector<Vector3>& Vertices() const { return meshVertices; }
    const std::vector<uint32_t>& Indices() const { return meshIndices; }
    int TriangleCount() const { return static_cast<int>(meshIndices.size() / 3); }

private:
    std::vector<Vector3> meshVertices;
    std::vector<uint32_t> meshIndices;
};

} // namespace ng
