/*
 * The toggle starts from the session's setting without announcing it; a change by the player is
 * written to the session and then posted.
 */
#include "game/frontend/OptionsDynamicJoystick.h"

#include "engine/messaging/MessageBus.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/OptionsBinding.h"

namespace ng {

void OptionsDynamicJoystick::Start() {
    OptionsBinding::Switch(dynamicJoystickToggle.Get(), this, GameSession::dynamicJoystickEnabled(),
                           &OptionsDynamicJoystick::OnDynamicJoystickSettingChange);
}

void OptionsDynamicJoystick::OnDynamicJoystickSettingChange(bool enabled) {
    // Written before the post: the message carries no value, so an observer that asks the session
    // must already find the new one.
    GameSession::SetDynamicJoystickEnabled(enabled);
    Messenger::Post(MessageIds::DynamicJoystickChanged);
}

} // namespace ng
