/*
 * Relays the controller's pause changes to the message bus, subscribing in Awake and unsubscribing
 * in OnDestroy with the id kept between them.
 */
#include "game/player/PauseAnnouncer.h"

#include "engine/character/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/MessageIds.h"

namespace ng {

void PauseAnnouncer::Awake() {
    // Without a controller on this same object nothing is subscribed and no pause is announced.
    if (auto* controller = gameObject().GetComponent<FirstPersonController>()) {
        subscription = controller->onPauseChanged.Subscribe([](bool paused) { Messenger::Post(MessageIds::PauseChanged, paused); });
    }
}

void PauseAnnouncer::OnDestroy() {
    if (auto* controller = gameObject().GetComponent<FirstPersonController>()) controller->onPauseChanged.Unsubscribe(subscription);
}

} // namespace ng
