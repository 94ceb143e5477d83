#pragma once
// Where a widget sits inside its parent's rect. Anchors are fractions of the parent
// (0,0 the top-left corner, 1,1 the bottom-right); a widget whose anchors meet is a
// fixed-size box at that point, one whose anchors spread stretches with the parent.
// Offsets and sizes are in reference pixels (a 1280x720 screen) and scale with the
// window's height, so the HUD keeps its proportions on any screen.

#include "engine/core/Component.h"

namespace ng {

class GameObject;

struct UiPoint {
    float x = 0, y = 0;
};

// A rect on the screen in pixels, top-left origin.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The values of a layout, apart from the component that carries them.
struct LayoutBox {
    UiPoint anchorMin{0, 0}, anchorMax{1, 1};
    UiPoint pivot{0.5f, 0.5f};
    UiPoint offset{0, 0}; // the pivot's distance from the anchors' point, reference pixels
    UiPoint size{0, 0};   // added to the anchors' span, reference pixels

    // A fixed-size box anchored at one point of the parent, its pivot there too.
    void Place(UiPoint anchor, UiPoint boxSize, UiPoint offsetBy = {0, 0}) {
        anchorMin = anchorMax = pivot = anchor;
        size = boxSize;
        offset = offsetBy;
    }
    // Fills the parent, less a margin on every side (reference pixels).
    void Stretch(float margin = 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        offset = {0, 0};
        size = {-2 * margin, -2 * margin};
    }
};

class RectLayout : public Component, public LayoutBox {
public:
    static constexpr float ReferenceWidth = 1280, ReferenceHeight = 720;
};

// Pixels per reference pixel on a surface this tall.
inline float UiScale(int surfaceHeight) { return static_cast<float>(surfaceHeight) / RectLayout::ReferenceHeight; }

// The rect of a widget laid out by `layout` (none: the whole parent) inside `parent`.
ScreenRect LayoutRect(const ScreenRect& parent, const LayoutBox* layout, float scale);
// The rect of `widget` through its chain of parents, the outermost filling the surface.
ScreenRect ScreenRectOf(const GameObject& widget, int surfaceWidth, int surfaceHeight);

} // namespace ng
