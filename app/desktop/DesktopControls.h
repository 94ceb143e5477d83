#pragma once
// The input backend of the window: the player's keyboard, mouse and gamepads through SDL,
// or a bot's scripted input while a bot plays its level. The player's side reads the
// window's events all along, so that the screens before and after the bot's run answer
// the player at once, with nothing stale from the time the bot played.

#include "engine/input/InputBackend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/sdl/SdlInput.h"

#include <memory>

namespace ng::desktop {

class DesktopControls final : public InputBackend {
public:
    // `bot`: the bot's input, for when a bot plays; the player's input counts until then.
    DesktopControls(std::unique_ptr<SdlInput> player, std::unique_ptr<ScriptedInput> bot);

    SdlInput& Player() { return *player; }
    ScriptedInput* Bot() { return bot.get(); }
    bool BotPlays() const { return botPlays; }
    // From the next frame on the bot's input counts (when there is a bot), or the
    // player's again, the cursor as the game wants it.
    void HandToBot();
    void HandToPlayer();

    void Capture(InputSnapshot& frame, float unscaledDeltaTime) override;
    void SetCursorLocked(bool locked) override;

private:
    std::unique_ptr<SdlInput> player;
    std::unique_ptr<ScriptedInput> bot;
    InputSnapshot unused; // the player's input while the bot plays, read and dropped
    bool botPlays = false;
    bool lockWanted = false;
};

} // namespace ng::desktop
