#pragma once
// Where the HUD's widgets go, in reference pixels of a 1280x720 screen (see RectLayout).

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ng::Prefabs {

namespace HudPlaces {
inline constexpr UiPoint TopCentre{0.5f, 0}, TopRight{1, 0}, Centre{0.5f, 0.5f}, BottomCentre{0.5f, 1}, BottomRight{1, 1};
inline constexpr Color ButtonBackdrop{0.12f, 0.12f, 0.14f, 0.75f};
inline constexpr Color SliderFill{0.38f, 0.3f, 0.22f, 0.9f};
// The backdrop is dark, so pointing at a button lights it up well beyond the usual tint.
inline constexpr ColorBlock ButtonLooks{Color::White(), {2.6f, 2.6f, 2.8f, 1.25f}, {1.6f, 1.6f, 1.7f, 1.3f}, {0.8f, 0.8f, 0.8f, 0.45f}};
} // namespace HudPlaces

// A box of `size` whose pivot is the anchor point itself, moved by `offset`.
inline RectLayout* Place(GameObject* widget, UiPoint anchor, UiPoint size, UiPoint offset = {0, 0}) {
    RectLayout* layout = widget->GetComponent<RectLayout>();
    if (!layout) layout = widget->AddComponent<RectLayout>();
    layout->Place(anchor, size, offset);
    return layout;
}

// Lines a window's children up in the middle of the screen, top to bottom: labels as
// wide rows, buttons as boxes below them.
inline void StackInMiddle(GameObject* window, float rowHeight = 64, float gap = 16) {
    const auto& rows = window->Children();
    const float total = static_cast<float>(rows.size()) * rowHeight + static_cast<float>(rows.size() > 0 ? rows.size() - 1 : 0) * gap;
    float y = -total / 2 + rowHeight / 2;
    for (GameObject* row : rows) {
        const bool label = row->GetComponent<Image>() == nullptr;
        Place(row, HudPlaces::Centre, {label ? 900.0f : 380.0f, rowHeight}, {0, y});
        y += rowHeight + gap;
    }
}

} // namespace ng::Prefabs
