#pragma once
// A view into the scene: what the renderer draws from, with its field of view, the part
// of the screen it fills, and an optional look of its own (replacement shading by render
// type, as the monster's night vision uses). Enabled cameras draw in depth order.
// A camera may be told the part of the world it can see into (the storeys around it):
// what lies wholly outside that box is left out before it costs a draw.

#include "engine/render/BoundingBox.h"
#include "engine/render/Color.h"
#include "engine/render/RenderRegistry.h"

#include <optional>
#include <string>

namespace ng {

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1; // fractions of the screen
};

class Camera : public Registered<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.05f;  // metres
    float farClip = 100;
    float depth = 0;         // higher draws later (on top)
    ViewportRect rect;
    Color backgroundColor = Color::Black();
    uint32_t cullingMask = 0xFFFFFFFFu;
    std::string replacementShader; // empty: the materials' own look
    std::string replacementTag;    // the render type key the replacement is chosen by
    std::string targetTexture;     // empty: the screen; otherwise a render texture by name
    std::optional<BoundingBox> visibleVolume; // world space; none: the whole world

    void SetReplacementShader(std::string shader, std::string tag) {
        replacementShader = std::move(shader);
        replacementTag = std::move(tag);
    }
    void ResetReplacementShader() {
        replacementShader.clear();
        replacementTag.clear();
    }
};

} // namespace ng
