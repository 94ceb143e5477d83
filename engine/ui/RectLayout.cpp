/*
 * Turns anchors, pivot, offset and size into a pixel rect. ScreenRectOf recurses up to the
 * outermost parent, then applies LayoutRect level by level on the way back, with one scale taken
 * from the surface's height.
 */
#include "engine/ui/RectLayout.h"

#include "engine/core/GameObject.h"

namespace ng {

ScreenRect LayoutRect(const ScreenRect& parent, const LayoutBox* layout, float scale) {
    if (!layout) return parent;
    const float left = parent.x + parent.width * layout->anchorMin.x;
    const float right = parent.x + parent.width * layout->anchorMax.x;
    const float top = parent.y + parent.height * layout->anchorMin.y;
    const float bottom = parent.y + parent.height * layout->anchorMax.y;
    ScreenRect rect;
    // Meeting anchors span nothing, so the size alone counts. Stretched over a 1280 pixel parent
    // with a margin of 20 at scale 1.5, the width is 1280 - 60 = 1220 and x comes to 30.
    rect.width = right - left + layout->size.x * scale;
    rect.height = bottom - top + layout->size.y * scale;
    // The pivot lands on the point between the anchors that the pivot names, moved by the offset.
    const float pivotX = left + (right - left) * layout->pivot.x + layout->offset.x * scale;
    const float pivotY = top + (bottom - top) * layout->pivot.y + layout->offset.y * scale;
    rect.x = pivotX - rect.width * layout->pivot.x;
    rect.y = pivotY - rect.height * layout->pivot.y;
    return rect;
}

ScreenRect ScreenRectOf(const GameObject& widget, int surfaceWidth, int surfaceHeight) {
    const ScreenRect surface{0, 0, static_cast<float>(surfaceWidth), static_cast<float>(surfaceHeight)};
    const GameObject* parent = widget.Parent();
    const ScreenRect outer = parent ? ScreenRectOf(*parent, surfaceWidth, surfaceHeight) : surface;
    return LayoutRect(outer, widget.GetComponent<RectLayout>(), UiScale(surfaceHeight));
}

} // namespace ng
