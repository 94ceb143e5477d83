#pragma once
// Gathers what the canvases of the active and the kept scenes show, for the renderer to
// draw over the 3D views. Canvases draw in sorting order (lowest first, ties in scene
// order); a canvas inside another is drawn as its own layer, by its own order, and only
// while everything above it is shown. Inside a canvas, a widget's image goes under its
// children and its text over them (a label's backdrop is its child). An Image is a coloured quad (its fill crops it from the left; the
// "crosshair" sprite is a small cross), a Text a line centred down its rect.
//
// Its lists keep their capacity, so a steady HUD gathers without allocating.

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectLayout.h"

#include <vector>

namespace ng {

class Canvas;

class UiGatherer final : public UiSource {
public:
    void GatherUi(Engine& engine, RenderFrame& frame) override;

private:
    struct Layer {
        const GameObject* object = nullptr;
        ScreenRect rect; // the canvas object's own rect
        int order = 0;
        int sequence = 0;
    };

    void FindRoots(const Scene& scene, const RenderFrame& frame);
    void Walk(const GameObject& object, const ScreenRect& rect, RenderFrame& frame, bool isLayerRoot);
    void EmitImage(const GameObject& object, const ScreenRect& rect, RenderFrame& frame);
    void EmitText(const GameObject& object, const ScreenRect& rect, RenderFrame& frame);

    std::vector<Layer> layers; // reused each frame
    size_t drawn = 0;          // layers already emitted this frame
    float scale = 1;
};

} // namespace ng
