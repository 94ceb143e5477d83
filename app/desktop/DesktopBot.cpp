/*
 * Lets a bot play one level in the window. Step waits for the level to become active, hands over
 * the controls, steps the bot each frame and drops it when the scene changes. `done` makes it a
 * single run: afterwards, or with an unknown level, Step returns at once.
 */
#include "desktop/DesktopBot.h"

#include "app/common/GameServices.h"
#include "bot/PlacesToLook.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/LevelCatalog.h"

namespace ng::desktop {

// The level is looked up by the member because the parameter has been moved from; `levelName` must
// stay declared before `level`.
DesktopBot::DesktopBot(GameServices& services, DesktopControls& controls, BotMode mode, std::string levelName)
    : services(services), controls(controls), mode(mode), levelName(std::move(levelName)), level(LevelCatalog::Find(this->levelName)) {}

void DesktopBot::Step(float deltaTime) {
    if (done) return;
    if (!level) {
        Log::Warning("bot: no level named \"" + levelName + "\" to play; the controls stay the player's");
        done = true;
        return;
    }
    const bool inLevel = services.scenes().ActiveSceneName() == levelName;
    if (!bot && inLevel) {
        controls.HandToBot();
        bot.emplace(mode, ReviveChoice::Watch, *controls.Bot(), services.navMesh(), PhysicsWorld::Current());
        // An observer set after this point does not reach the running bot.
        bot->SetPressObserver(pressObserver);
        bot->Begin(PlacesToLook(*level, services.navMesh()));
    }
    if (!bot) return;
    if (!inLevel) {
        // The run is over: the bot's choices would be meaningless on the next screen, and
        // the player takes the controls back.
        bot.reset();
        controls.HandToPlayer();
        done = true;
        return;
    }
    bot->Step(deltaTime);
}

} // namespace ng::desktop
