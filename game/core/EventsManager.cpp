/*
 * Subscribes to chase changes: an end is ignored, and the counter rises only after the send, so
 * the first chase reports 1.
 */
#include "game/core/EventsManager.h"

#include "engine/messaging/MessageBus.h"
#include "game/core/CustomEvents.h"
#include "game/core/MessageIds.h"

namespace ng {

void EventsManager::Awake() {
    Messenger::AddObserver(this, MessageIds::EnemyChasingChanged, [this](bool chasing) {
        if (!chasing) return;
        CustomEvents::SendEvent("Ghost is chasing", {"Which chase is it?", chaseCounter});
        ++chaseCounter;
    });
}

} // namespace ng
