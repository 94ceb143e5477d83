#pragma once
// A bot at the controls of the window, for watching a run play itself: it takes over
// when its level is the active scene and lets go once the level is left.

#include "bot/Bot.h"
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
    DesktopBot(GameServices& services, ScriptedInput& input, BotMode mode, std::string levelName);

    // One frame of play before the engine steps.
    void Step(float deltaTime);

private:
    GameServices& services;
    ScriptedInput& input;
    BotMode mode;
    std::string levelName;
    std::shared_ptr<const LoadedLevel> level;
    std::optional<Bot> bot;
    bool done = false;
};

} // namespace ng::desktop
