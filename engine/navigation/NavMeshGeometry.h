#pragma once
// The static surfaces of a level in world space, as the level builder hands them to the
// navigation build: floors, stairs and ramps to walk on, and the walls and fixed props
// that block. Recast keeps steep faces out of the walkable set and pulls the floor back
// from them by the agent radius. Door leaves stay out of it so doorways remain open.
//
// A triangle is walkable from the side its normal Cross(b - a, c - a) points to: a floor
// must face up. The Add helpers below wind their faces that way.

#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ng {

struct NavMeshGeometry {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices; // three per triangle, into vertices

    size_t TriangleCount() const { return indices.size() / 3; }

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
    // Corners in order around the quad; its face is the side Cross(b - a, c - a) points to.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    // A horizontal floor over [min.x, max.x] × [min.z, max.z] at height y, facing up.
    void AddFloor(float y, float minX, float minZ, float maxX, float maxZ);
    // A closed block (wall, pillar, crate) with its faces outward; its top is walkable.
    void AddBox(Vector3 min, Vector3 max);
    void Append(const NavMeshGeometry& other);
};

} // namespace ng
