#pragma once
// A picture or a plain panel on the interface, with a fill amount for bars and timers.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

#include <string>

namespace ng {

class Selectable;

class Image : public Component {
public:
    std::string sprite; // by name; empty draws a plain panel in `color`
    Color color = Color::White();
    float fillAmount = 1; // 0..1
    // Pointers that land on it stop here: they reach the control it belongs to, if any,
    // and never the level behind it. Off for marks that only show (the crosshair).
    bool raycastTarget = true;
    // The control whose state tints it when drawn (set by Selectable::SetTargetGraphic).
    Handle<Selectable> tintedBy;
};

} // namespace ng
