#pragma once
// Hides a canvas of the HUD while a window (a modal canvas: the pause menu, the revive
// offer, the options) is shown, so the crosshair and the HUD's labels never show through
// a menu's backdrop or its buttons. The canvas sits inside the HUD's own and keeps the
// HUD's sorting order, which the pause logic moves.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Canvas;

class HideUnderWindows : public Component {
public:
    Handle<Canvas> canvas; // hidden while a window is up
    Handle<Canvas> hud;    // whose sorting order it follows

    void LateUpdate() override;
};

} // namespace ng
