#pragma once
// Gathers what the canvases of the active and the kept scenes show, for the renderer to
// draw over the 3D views, in the order UiWalk gives. Inside a canvas, a widget's image
// goes under its children and its text over them (a label's backdrop is its child). An
// Image is a coloured quad (its fill crops it from the left; the "crosshair" sprite is a
// small cross) tinted by the state of the control it belongs to, a Text its lines, laid
// out in its rect with the interface's font (TextLayout), so the frame holds where every
// line breaks whatever draws it.
//
// Its lists keep their capacity, so a steady HUD gathers without allocating.

#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiWalk.h"

#include <string>

namespace ng {

class UiGatherer final : public UiSource, private UiVisitor {
public:
    // Texts are measured with the font of `fontPath` (the one the renderer draws with).
    explicit UiGatherer(const std::string& fontPath = DefaultFontPath);

    void GatherUi(Engine& engine, RenderFrame& frame) override;

private:
    void Enter(const GameObject& widget, const ScreenRect& rect) override;
    void Leave(const GameObject& widget, const ScreenRect& rect) override;

    UiWalk walk;
    const Font& font;
    RenderFrame* target = nullptr; // the frame being gathered
};

} // namespace ng
