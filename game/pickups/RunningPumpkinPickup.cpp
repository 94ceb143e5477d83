/*
 * Counts the catches on the component and copies the total into the session, which outlives the
 * scene.
 */
#include "game/pickups/RunningPumpkinPickup.h"

#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"

#include <string>

namespace ng {

void RunningPumpkinPickup::Clicked() {
    // Raised before the text is built, so the first catch turns 1 into 2 and shows x2.
    ++multiplier;
    Messenger::Post(MessageIds::ShowFeedback, Localization::Get("WinCoinMultiplier") + ": x" + std::to_string(multiplier));
    Messenger::Post(MessageIds::PumpkinPickedUp);
    GameSession::pumpkinCounter = multiplier;
    InteractionEnd();
}

} // namespace ng
