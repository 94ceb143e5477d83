#include "desktop/DesktopControls.h"

#include <utility>

namespace ng::desktop {

DesktopControls::DesktopControls(std::unique_ptr<SdlInput> player_, std::unique_ptr<ScriptedInput> bot_)
    : player(std::move(player_)), bot(std::move(bot_)) {}

void DesktopControls::HandToBot() {
    if (botPlays || !bot) return;
    botPlays = true;
    bot->SetCursorLocked(lockWanted);
    // While the bot plays the player's pointer stays free: the bot turns the view itself.
    player->SetCursorLocked(false);
}

void DesktopControls::HandToPlayer() {
    if (!botPlays) return;
    botPlays = false;
    player->SetCursorLocked(lockWanted);
}

void DesktopControls::Capture(InputSnapshot& frame, float unscaledDeltaTime) {
    if (!botPlays) return player->Capture(frame, unscaledDeltaTime);
    bot->Capture(frame, unscaledDeltaTime);
    // Keeps what the player holds current and lets the motion and presses of the meantime go.
    unused = InputSnapshot{};
    player->Capture(unused, unscaledDeltaTime);
}

void DesktopControls::SetCursorLocked(bool locked) {
    lockWanted = locked;
    if (botPlays) bot->SetCursorLocked(locked);
    else player->SetCursorLocked(locked);
}

} // namespace ng::desktop
