#pragma once
// The renderer of headless runs: draws nothing, remembers how much it was asked to draw.

#include "engine/render/Renderer.h"

namespace ng {

class HeadlessRenderer final : public Renderer {
public:
    void Draw(const RenderFrame& frame) override {
        ++framesDrawn;
        lastCameraCount = static_cast<int>(frame.cameras.size());
        lastDrawCount = static_cast<int>(frame.draws.size());
    }

    int framesDrawn = 0;
    int lastCameraCount = 0;
    int lastDrawCount = 0;
};

} // namespace ng
