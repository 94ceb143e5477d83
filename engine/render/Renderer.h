#pragma once
// A rendering backend: draws a gathered frame onto the current surface (OpenGL on the
// desktop, nothing headless).

#include "engine/render/RenderFrame.h"

namespace ng {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const RenderFrame& frame) = 0;
};

} // namespace ng
