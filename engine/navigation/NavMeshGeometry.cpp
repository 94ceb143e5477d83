/*
 * Appends triangles, quads, floors and boxes to one growing pair of vertex and index lists. Each
 * addition notes the vertex count first and numbers its corners from there, so shapes can follow
 * in any order without disturbing earlier ones. Corners are not shared between faces, so a box
 * adds 24 vertices.
 */
#include "engine/navigation/NavMeshGeometry.h"

namespace ng {

namespace {

// Emits the quad so that its face points along `outward`, whatever order the corners
// were listed in; keeps AddBox free of winding mistakes.
void AddFacing(NavMeshGeometry& geometry, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    // Listing a, d, c, b walks the same quad the other way, which flips its normal. AddFloor
    // relies on this: for a floor 2 m by 3 m its corners give a cross product of (0, -6, 0),
    // against Up, so the order is reversed.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0) {
        geometry.AddQuad(a, d, c, b);
    } else {
        geometry.AddQuad(a, b, c, d);
    }
}

} // namespace

void NavMeshGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void NavMeshGeometry::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void NavMeshGeometry::AddFloor(float y, float minX, float minZ, float maxX, float maxZ) {
    AddFacing(*this, {minX, y, minZ}, {maxX, y, minZ}, {maxX, y, maxZ}, {minX, y, maxZ}, Vector3::Up());
}

void NavMeshGeometry::AddBox(Vector3 min, Vector3 max) {
    const Vector3 p000{min.x, min.y, min.z}, p100{max.x, min.y, min.z}, p110{max.x, max.y, min.z}, p010{min.x, max.y, min.z};
    const Vector3 p001{min.x, min.y, max.z}, p101{max.x, min.y, max.z}, p111{max.x, max.y, max.z}, p011{min.x, max.y, max.z};
    AddFacing(*this, p010, p110, p111, p011, Vector3::Up());
    AddFacing(*this, p000, p100, p101, p001, Vector3::Down());
    AddFacing(*this, p000, p010, p011, p001, Vector3::Left());
    AddFacing(*this, p100, p110, p111, p101, Vector3::Right());
    AddFacing(*this, p000, p100, p110, p010, Vector3::Back());
    AddFacing(*this, p001, p101, p111, p011, Vector3::Forward());
}

void NavMeshGeometry::Append(const NavMeshGeometry& other) {
    // Taken before the insert, or the shift would count the new vertices too: with 4 vertices
    // here, incoming index 2 becomes 6.
    const auto offset = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    indices.reserve(indices.size() + other.indices.size());
    for (uint32_t index : other.indices) indices.push_back(index + offset);
}

} // namespace ng
