/*
 * Follows the InputEnabled and InputDisabled messages by switching the touch controls on and off
 * through their handles.
 */
#include "game/player/TouchInputStatus.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/MessageIds.h"

namespace ng {

void TouchInputStatus::Awake() {
    Messenger::AddObserver(this, MessageIds::InputEnabled, [this] { SetControls(true); });
    Messenger::AddObserver(this, MessageIds::InputDisabled, [this] { SetControls(false); });
}

void TouchInputStatus::SetControls(bool on) {
    // Each handle is checked by itself, so a missing stick does not keep the pad from switching.
    if (Component* stick = joystick.Get()) {
        stick->SetEnabled(on);
        stick->gameObject().SetActive(on);
    }
    if (Component* pad = touchPad.Get()) pad->SetEnabled(on);
}

} // namespace ng
