/*
 * Both functions only switch objects on and off, and no record is kept of which sub-panel is up,
 * so back hides all of them. Unset handles are skipped.
 */
#include "game/frontend/NewMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace ng {

namespace {
void SetShown(const Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void NewMenu::change(int t) {
    // Checked before anything is switched, so a bad number cannot index past the array or leave
    // the menu without its main panel.
    if (t < 0 || t >= SubPanelCount) {
        Log::Warning("menu: no sub-panel " + std::to_string(t) + " to show; the main panel stays");
        return;
    }
    SetShown(subPanels[static_cast<size_t>(t)], true);
    SetShown(mainPanel, false);
    SetShown(backButton, true);
}

void NewMenu::back() {
    for (const Handle<GameObject>& panel : subPanels) SetShown(panel, false);
    SetShown(mainPanel, true);
    SetShown(backButton, false);
}

} // namespace ng
