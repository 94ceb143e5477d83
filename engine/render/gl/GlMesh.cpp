/*
 * Copies positions and triangle indices into GPU buffers behind one vertex array, measuring their
 * box on the way, and deletes them again. Both ways need a current GL context, and a GpuMesh frees
 * nothing by itself.
 */
#include "engine/render/gl/GlMesh.h"

#include <algorithm>

namespace ng::gl {

GpuMesh Upload(const Vector3* positions, size_t vertexCount, const uint32_t* indices, size_t indexCount) {
    static_assert(sizeof(Vector3) == 3 * sizeof(float), "positions are uploaded as packed floats");
    GpuMesh mesh;
    // The first position seeds the box, so without vertices none is measured. An x from -1 to 3
    // gives centre 1 and size 4.
    if (vertexCount > 0) {
        Vector3 low = positions[0], high = positions[0];
        for (size_t i = 1; i < vertexCount; ++i) {
            low = {std::min(low.x, positions[i].x), std::min(low.y, positions[i].y), std::min(low.z, positions[i].z)};
            high = {std::max(high.x, positions[i].x), std::max(high.y, positions[i].y), std::max(high.z, positions[i].z)};
        }
        mesh.centre = (low + high) * 0.5f;
        mesh.size = high - low;
    }
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vector3)), positions, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t)), indices, GL_STATIC_DRAW);
    // The index buffer stays bound until here because the vertex array records that binding, which
    // indexed draws rely on.
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(indexCount);
    return mesh;
}

void Release(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    // With the handles back at 0 a second release does nothing: GL ignores deleting name 0.
    mesh = {};
}

} // namespace ng::gl
