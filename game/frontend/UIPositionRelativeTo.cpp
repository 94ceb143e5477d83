/*
 * Places a widget in two stages. Start hides the image and leaves the rest to a routine, which
 * waits, places the widget and shows it; from then on Update compares the screen with the size
 * last placed for and calls Place again when they differ. Place works in screen pixels and turns
 * the result into layout units only at the end.
 */
#include "game/frontend/UIPositionRelativeTo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace ng {

void UIPositionRelativeTo::Start() {
    ShowImage(false);
    StartRoutine(PlaceWhenSettled());
}

Routine UIPositionRelativeTo::PlaceWhenSettled() {
    for (int frame = 0; frame < SettleFrames; ++frame) co_await NextFrame();
    Place();
    ShowImage(true);
}

void UIPositionRelativeTo::ShowImage(bool shown) {
    if (Image* image = gameObject().GetComponent<Image>()) image->SetEnabled(shown);
}

void UIPositionRelativeTo::Place() {
    const GameObject* reference = relativeTo.Get();
    if (!reference) {
        Log::Warning("\"" + gameObject().name() + "\" has nothing to be placed beside; it stays where it is");
        // Counts as placed for this screen size, so Update tries again, and warns again, only
        // after a resize.
        placed = true;
        placedWidth = Application::ScreenWidth();
        placedHeight = Application::ScreenHeight();
        return;
    }
    const int width = Application::ScreenWidth(), height = Application::ScreenHeight();
    const ScreenRect target = ScreenRectOf(*reference, width, height);
    // Starts at the centre; the switch then moves one axis to an edge and leaves the other
    // centred.
    float x = target.x + target.width / 2, y = target.y + target.height / 2;
    switch (position) {
    case UIRelativeDirection::Left: x = target.x; break;
    case UIRelativeDirection::Right: x = target.x + target.width; break;
    case UIRelativeDirection::Up: y = target.y; break;
    case UIRelativeDirection::Down: y = target.y + target.height; break;
    }
    // The point becomes an offset from the parent's top-left corner, so the widget keeps
    // its size and pivot and only moves.
    const GameObject* parent = gameObject().Parent();
    const ScreenRect frame = parent ? ScreenRectOf(*parent, width, height)
                                    : ScreenRect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    RectLayout* layout = gameObject().GetComponent<RectLayout>();
    if (!layout) layout = gameObject().AddComponent<RectLayout>();
    const float scale = UiScale(height);
    layout->anchorMin = layout->anchorMax = {0, 0};
    // Pixels to layout units: an x of 960 in a parent starting at 160, at scale 2, gives an offset
    // of 400.
    layout->offset = {(x - frame.x) / scale, (y - frame.y) / scale};
    placed = true;
    placedWidth = width;
    placedHeight = height;
}

void UIPositionRelativeTo::Update() {
    if (placed && (Application::ScreenWidth() != placedWidth || Application::ScreenHeight() != placedHeight)) Place();
}

} // namespace ng
