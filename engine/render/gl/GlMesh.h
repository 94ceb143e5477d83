#pragma once
// A mesh on the GPU: positions and triangle indices, with the box they span (the outline
// grows from its centre, textures are laid over its X/Y extent).

#include "engine/core/Math.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

namespace ng::gl {

struct GpuMesh {
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
    Vector3 centre, size; // local space
};

GpuMesh Upload(const Vector3* positions, size_t vertexCount, const uint32_t* indices, size_t indexCount);
void Release(GpuMesh& mesh);

} // namespace ng::gl
