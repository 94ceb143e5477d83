/*
 * Copies the HUD's sorting order to the canvas every late update and enables it only while no
 * modal is shown.
 */
#include "game/frontend/HideUnderWindows.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"

namespace ng {

void HideUnderWindows::LateUpdate() {
    Canvas* shown = canvas.Get();
    if (!shown) return;
    if (const Canvas* below = hud.Get()) shown->sortingOrder = below->sortingOrder;
    const UiEventSystem* ui = UiEventSystem::TryCurrent();
    const bool windowUp = ui && ui->AnyModalShown();
    // Equal values mean the canvas is in the wrong state; otherwise it is left alone.
    if (shown->enabled() == windowUp) shown->SetEnabled(!windowUp);
}

} // namespace ng
