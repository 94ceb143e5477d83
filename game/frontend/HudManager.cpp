/*
 * Activates the canvas's object and enables the canvas on awake, if one is set.
 */
#include "game/frontend/HudManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace ng {

void HudManager::Awake() {
    if (!canvas) return;
    canvas->gameObject().SetActive(true);
    canvas->SetEnabled(true);
}

} // namespace ng
