/*
 * Counts the MoneyBagPickedUp messages of an endless run and rewrites the label after each one; in
 * other modes Awake switches the object off before it subscribes to anything.
 */
#include "game/pickups/EndlessModeBagsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"

namespace ng {

void EndlessModeBagsCounter::Awake() {
    if (GameSession::mode != Mode::ENDLESS) {
        gameObject().SetActive(false);
        return;
    }
    if (!text) text = Handle<Text>(gameObject().GetComponent<Text>());
    term = Localization::Get("CollectedBags");
    Messenger::AddObserver(this, MessageIds::MoneyBagPickedUp, [this] {
        ++count;
        Show();
    });
    // Puts the line up with a count of 0 before the first bag.
    Show();
}

void EndlessModeBagsCounter::Show() {
    builder.assign(term);
    builder += ' ';
    builder += std::to_string(count);
    if (Text* label = text.Get()) label->text = builder;
}

} // namespace ng
