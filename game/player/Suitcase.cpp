/*
 * Unlocks the journal page and posts its short text; an absent or already unlocked entry is passed
 * over.
 */
#include "game/player/Suitcase.h"

#include "engine/messaging/MessageBus.h"
#include "game/core/MessageIds.h"

namespace ng {

void Suitcase::AfterUse() {
    if (!journalEntry || journalEntry->IsUnlocked()) return;
    journalEntry->Unlock();
    Messenger::Post(MessageIds::ShowFeedback, journalEntry->GetShortText());
}

} // namespace ng
