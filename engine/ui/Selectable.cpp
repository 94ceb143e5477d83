/*
 * Links a control and the image it tints in both directions, and derives the tint from
 * `interactable` and the pointer and selection flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace ng {

void Selectable::Awake() {
    // A graphic chosen before Awake is kept.
    if (!target) SetTargetGraphic(gameObject().GetComponent<Image>());
}

void Selectable::SetTargetGraphic(Image* image) {
    // Without this the old image would still name this control as the source of its tint.
    if (Image* previous = target.Get(); previous && previous != image) previous->tintedBy.Reset();
    target = Handle<Image>(image);
    if (image) image->tintedBy = Handle<Selectable>(this);
}

Image* Selectable::targetGraphic() const { return target.Get(); }

SelectionState Selectable::State() const {
    // The order decides: a control that is not interactable shows as disabled even while held.
    if (!interactable) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (pointerInside || selected) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::Tint() const {
    switch (State()) {
    case SelectionState::Highlighted: return colors.highlightedColor;
    case SelectionState::Pressed: return colors.pressedColor;
    case SelectionState::Disabled: return colors.disabledColor;
    case SelectionState::Normal: break;
    }
    return colors.normalColor;
}

} // namespace ng
