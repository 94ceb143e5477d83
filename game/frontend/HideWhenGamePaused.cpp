/*
 * Routes two messages, the pause and the enemy vision, into one method that shows or hides the
 * panel, images and text together. Unset parts are skipped.
 */
#include "game/frontend/HideWhenGamePaused.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"

namespace ng {

void HideWhenGamePaused::Awake() {
    Messenger::AddObserver(this, MessageIds::PauseChanged, [this](bool on) { SetHidden(on); });
    Messenger::AddObserver(this, MessageIds::EnemyVisionChanged, [this](bool on) { SetHidden(on); });
}

void HideWhenGamePaused::SetHidden(bool hidden) {
    if (panel) panel->SetActive(!hidden);
    for (auto& image : images) {
        if (image) image->SetEnabled(!hidden);
    }
    if (text) text->SetEnabled(!hidden);
    // Runs only when showing again, and only for a button already disabled, which ends disabled as
    // it began.
    if (!hidden && button && !button->interactable) {
        // Flipping it makes a disabled button redraw its greyed look after being hidden.
        button->interactable = true;
        button->interactable = false;
    }
}

} // namespace ng
