/*
 * Finds its text in Awake, then copies each posted status into it; a status that comes while there
 * is no text is dropped.
 */
#include "game/frontend/BagsStatusLabel.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"

namespace ng {

void BagsStatusLabel::Awake() {
    if (!textField) textField = Handle<Text>(gameObject().GetComponent<Text>());
    Messenger::AddObserver(this, MessageIds::BagsStatusText, [this](std::string_view status) {
        if (textField) textField->text.assign(status);
    });
}

} // namespace ng
