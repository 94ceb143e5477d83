/*
 * Listens for the vision message and switches the control's images, text and button together; an
 * unset part is skipped.
 */
#include "game/frontend/HideWhenEnemyVision.h"

#include "engine/messaging/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"

namespace ng {

void HideWhenEnemyVision::Awake() {
    Messenger::AddObserver(this, MessageIds::EnemyVisionChanged, [this](bool on) { SetVision(on); });
}

void HideWhenEnemyVision::SetVision(bool on) {
    for (auto& image : imagesToHide) {
        if (image) image->SetEnabled(!on);
    }
    if (textToHide) textToHide->SetEnabled(!on);
    // The button itself is not hidden, it only stops being interactable.
    if (buttonToDisable) buttonToDisable->interactable = !on;
}

} // namespace ng
