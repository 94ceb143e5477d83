#pragma once
// Geometry that never changes shape once built (the level's floors, walls and stairs):
// one vertex and index list drawn in sections, each a run of the indices with its own
// material. The renderer uploads it once per revision; every Assign gives a revision no
// other mesh has had, so a new mesh built where an old one stood is uploaded afresh.

#include "engine/render/BoundingBox.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

#include <cstdint>
#include <vector>

namespace ng {

struct StaticMeshSection {
    uint32_t firstIndex = 0; // into the mesh's indices
    uint32_t indexCount = 0; // a multiple of three
    Material material;
    BoundingBox bounds; // local space; Assign works it out from the section's triangles
};

class StaticMesh : public Registered<StaticMesh> {
public:
    // Replaces the contents. A section whose range leaves the indices, whose count is no
    // whole number of triangles or whose triangles name a missing vertex is logged and
    // left out; the rest are drawn.
    void Assign(std::vector<Vector3> vertices, std::vector<uint32_t> indices, std::vector<StaticMeshSection> sections);

    const std::vector<Vector3>& Vertices() const { return meshVertices; }
    const std::vector<uint32_t>& Indices() const { return meshIndices; }
    const std::vector<StaticMeshSection>& Sections() const { return meshSections; }
    uint64_t Revision() const { return revision; } // 0: never assigned

private:
    std::vector<Vector3> meshVertices;
    std::vector<uint32_t> meshIndices;
    std::vector<StaticMeshSection> meshSections;
    uint64_t revision = 0;
};

} // namespace ng
