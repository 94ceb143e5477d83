#pragma once
// Showing and hiding a window that a component owns: a window of its own object goes as a
// whole, buttons and all; a canvas on the component's very object is only switched, or
// the component would deactivate itself with it.

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace ng {

inline void SetWindowShown(Canvas* window, const Component& owner, bool shown) {
    if (!window) return;
    if (&window->gameObject() != &owner.gameObject()) window->gameObject().SetActive(shown);
    window->SetEnabled(shown);
}

} // namespace ng
