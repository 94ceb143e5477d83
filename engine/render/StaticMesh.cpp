/*
 * Checks and stores a static mesh's geometry. Assign takes over the lists, tests each section
 * against them, computes bounds for those that pass and finally stamps a new revision.
 */
#include "engine/render/StaticMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <atomic>
#include <string>

namespace ng {

namespace {

// Shared by every mesh: a revision names one set of contents, whichever mesh holds it.
std::atomic<uint64_t> lastRevision{0};

// Why the section cannot be drawn, or null when it can.
const char* FaultOf(const StaticMeshSection& section, size_t vertexCount, const std::vector<uint32_t>& indices) {
    // Subtracting avoids the wrap that adding two 32-bit values could cause, and the first test
    // keeps the subtraction from going below zero. With 12 indices, a section starting at 6 with 9
    // indices fails, as 9 > 12 - 6.
    if (section.firstIndex > indices.size() || section.indexCount > indices.size() - section.firstIndex) {
        return "runs past the end of the indices";
    }
    if (section.indexCount % 3 != 0) return "is not a whole number of triangles";
    for (uint32_t i = 0; i < section.indexCount; ++i) {
        if (indices[section.firstIndex + i] >= vertexCount) return "names a vertex the mesh does not have";
    }
    return nullptr;
}

BoundingBox BoundsOf(const StaticMeshSection& section, const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices) {
    if (section.indexCount == 0) return {};
    // Starts from a real vertex, not from zero, so a section far from the origin doesn't get a box
    // stretched back to it.
    const Vector3 first = vertices[indices[section.firstIndex]];
    BoundingBox box{first, first};
    for (uint32_t i = 1; i < section.indexCount; ++i) {
        const Vector3 p = vertices[indices[section.firstIndex + i]];
        box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y), std::min(box.low.z, p.z)};
        box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y), std::max(box.high.z, p.z)};
    }
    return box;
}

} // namespace

void StaticMesh::Assign(std::vector<Vector3> vertices, std::vector<uint32_t> indices, std::vector<StaticMeshSection> sections) {
    meshVertices = std::move(vertices);
    meshIndices = std::move(indices);
    meshSections.clear();
    meshSections.reserve(sections.size());
    for (size_t i = 0; i < sections.size(); ++i) {
        StaticMeshSection& section = sections[i];
        if (const char* fault = FaultOf(section, meshVertices.size(), meshIndices)) {
            Log::Warning("static mesh on \"" + gameObject().name() + "\": section " + std::to_string(i) + " (" +
                         section.material.name + ") " + fault + ", left out");
            continue;
        }
        // Must follow the fault check, because BoundsOf indexes both lists unchecked.
        section.bounds = BoundsOf(section, meshVertices, meshIndices);
        meshSections.push_back(std::move(section));
    }
    // Counts up before storing, so the first Assign gets 1 and 0 keeps meaning "never assigned".
    // The revision changes even when every section was left out.
    revision = ++lastRevision;
}

} // namespace ng
