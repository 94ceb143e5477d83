#pragma once
// A bot at the controls of the window, for watching a run play itself: it takes the
// controls when its level is the active scene and, once the level is left, hands them
// back to the player, so the screens after the run answer the mouse, the keys and the
// gamepad.

#include "bot/Bot.h"
#include "desktop/DesktopControls.h"
#include "game/scenes/LoadedLevel.h"

#include <memory>
#include <optional>
#include <string>

namespace ng {
class GameServices;
}

namespace ng::desktop {

class DesktopBot {
public:
    // `controls` must have a bot's input.
    DesktopBot(GameServices& services, DesktopControls& controls, BotMode mode, std::string levelName);

    // One frame of play before the engine steps.
    void Step(float deltaTime);
    // Hears of the HUD buttons the bot presses (a recorder of the run).
    void SetPressObserver(Bot::PressObserver observer) { pressObserver = std::move(observer); }

private:
    GameServices& services;
    DesktopControls& controls;
    BotMode mode;
    std::string levelName;
    std::shared_ptr<const LoadedLevel> level;
    std::optional<Bot> bot;
    bool done = false;
    Bot::PressObserver pressObserver;
};

} // namespace ng::desktop
