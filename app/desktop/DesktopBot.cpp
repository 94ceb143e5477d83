#include "desktop/DesktopBot.h"

#include "app/common/GameServices.h"
#include "bot/PlacesToLook.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/LevelCatalog.h"

namespace ng::desktop {

DesktopBot::DesktopBot(GameServices& services, ScriptedInput& input, BotMode mode, std::string levelName)
    : services(services), input(input), mode(mode), levelName(std::move(levelName)), level(LevelCatalog::Find(this->levelName)) {}

void DesktopBot::Step(float deltaTime) {
    if (done || !level) return;
    const bool inLevel = services.scenes().ActiveSceneName() == levelName;
    if (!bot && inLevel) {
        bot.emplace(mode, ReviveChoice::Watch, input, services.navMesh(), PhysicsWorld::Current());
        bot->Begin(PlacesToLook(*level, services.navMesh()));
    }
    if (!bot) return;
    if (!inLevel) {
        // The run is over: the bot's choices would be meaningless on the next screen.
        bot.reset();
        done = true;
        return;
    }
    bot->Step(deltaTime);
}

} // namespace ng::desktop
