/*
 * Shows and hides one panel, running the optional purchase update before the panel appears.
 */
#include "game/frontend/PlayButton.h"

#include "engine/core/GameObject.h"

namespace ng {

void PlayButton::ChooseLevel() {
    if (updatePurchases) updatePurchases();
    if (panel) panel->SetActive(true);
}

void PlayButton::Cancel() {
    if (panel) panel->SetActive(false);
}

} // namespace ng
