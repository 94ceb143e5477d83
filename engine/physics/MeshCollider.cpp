/*
 * Checks the triangle list once, at construction, so that each index kept is below the vertex
 * count and the indices divide evenly into threes.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"

#include <string>

namespace ng {

MeshCollider::MeshCollider(std::vector<Vector3> vertices, std::vector<uint32_t> indices)
    : Collider(ColliderKind::Mesh), meshVertices(std::move(vertices)), meshIndices(std::move(indices)) {
    if (meshIndices.size() % 3 != 0) {
        Log::Error("a mesh collider needs three indices per triangle, got " + std::to_string(meshIndices.size()));
        // The vertices stay; with TriangleCount() at 0, BulletScene::Add leaves the collider out
        // of the world.
        meshIndices.clear();
        return;
    }
    for (uint32_t index : meshIndices) {
        if (index >= meshVertices.size()) {
            Log::Error("a mesh collider index (" + std::to_string(index) + ") is past its " +
                       std::to_string(meshVertices.size()) + " vertices");
            meshIndices.clear();
            return;
        }
    }
}

} // namespace ng
