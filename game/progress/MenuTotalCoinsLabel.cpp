/*
 * Writes the balance once in Start and again on each CoinsChanged message, so the number follows
 * payments made while the menu is open.
 */
#include "game/progress/MenuTotalCoinsLabel.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"
#include "game/progress/CoinsManager.h"

#include <string>

namespace ng {

void MenuTotalCoinsLabel::Awake() {
    // A label that was set beforehand wins; the lookup is only a fallback.
    if (!label) label = Handle<Text>(gameObject().GetComponent<Text>());
    Messenger::AddObserver(this, MessageIds::CoinsChanged, [this](int32_t balance) { Show(balance); });
}

void MenuTotalCoinsLabel::Start() { Show(CoinsManager::Instance()->GetCoinsAvailable()); }

void MenuTotalCoinsLabel::Show(int balance) {
    if (label) label->text = std::to_string(balance);
}

} // namespace ng
