/*
 * Runs one level with a bot and turns what happened into JSON fields. A loop lets the bot act and
 * then steps the engine, until KeepGoing finds a limit reached, a quit request or another scene.
 * Figures that belong to the level are sampled while it is still active, and the bot's report and
 * the session supply the rest afterwards.
 */
#include "sim/BotRun.h"

#include "app/common/GameServices.h"
#include "bot/Bot.h"
#include "bot/PlacesToLook.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "game/core/GameSession.h"
#include "game/pickups/EndlessModeBagsCounter.h"
#include "game/run/MoneyBagsManager.h"
#include "game/scenes/LoadedLevel.h"
#include "sim/SimOptions.h"

namespace ng::sim {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool KeepGoing(GameServices& services, const SimOptions& options, int64_t frames, const std::string& levelScene) {
    return Time::timeSinceLevelLoad() + 1e-9 < options.maxSeconds && (options.frames == 0 || frames < options.frames) &&
           !Application::QuitRequested() && services.scenes().ActiveSceneName() == levelScene;
}

RunFigures PlayWithBot(GameServices& services, const LoadedLevel& level, ScriptedInput& input, const SimOptions& options,
                       const std::string& levelScene, nlohmann::ordered_json& result, const std::function<void(const char*)>& onPress) {
    // An unrecognised name gives an idle bot, which never walks or taps.
    const BotMode mode = BotModeNamed(options.bot).value_or(BotMode::Idle);
    const bool withDog = GameSession::enemy == Enemy::Dog; // the session is the next scene's once the level is left
    Bot bot(mode, options.revive == "cancel" ? ReviveChoice::Cancel : ReviveChoice::Watch, input, services.navMesh(),
            PhysicsWorld::Current());
    bot.SetPressObserver(onPress);
    bot.Begin(PlacesToLook(level, services.navMesh()));
    int bagsToCollect = 0;
    // What the endless counter on the HUD shows; it is gone with the level.
    const Handle<EndlessModeBagsCounter> endlessCounter(services.engine().ActiveScene().FindObjectOfType<EndlessModeBagsCounter>(true));
    int endlessCount = 0;
    double runTime = 0;
    RunFigures figures;
    const auto start = std::chrono::steady_clock::now();
    while (KeepGoing(services, options, figures.frames, levelScene)) {
        // The bot goes first so that its input is in place when the engine steps.
        bot.Step(static_cast<float>(options.step));
        services.engine().Step(options.step);
        ++figures.frames;
        // The step just taken may have changed the scene. Skipping the reads then keeps the last
        // values from the level itself.
        if (services.scenes().ActiveSceneName() == levelScene) {
            bagsToCollect = MoneyBagsManager::Instance()->bagsToCollect;
            if (const EndlessModeBagsCounter* counter = endlessCounter.Get()) endlessCount = counter->Count();
            runTime = Time::timeSinceLevelLoad();
        }
    }
    figures.wallMs = MillisecondsSince(start);
    const BotReport& report = bot.Report();
    const bool left = services.scenes().ActiveSceneName() != levelScene;
    result["bot"] = options.bot;
    // An escape outranks everything else. More catches than revives means caught, as with 2 and 1.
    // Equal counts also mean caught if the level was left, but timeout if it is still up.
    result["outcome"] = report.escaped ? "escaped" : (report.caughtCount > report.revived || (left && report.caughtCount > 0)) ? "caught" : "timeout";
    result["bags"] = GameSession::bagsCollectedThisRun;
    result["bagsToCollect"] = bagsToCollect;
    // After an escape the session's own time is reported; otherwise it is the level time from the
    // last frame sampled in the level.
    result["runTime"] = report.escaped ? static_cast<double>(GameSession::runTime) : runTime;
    result["eyesCollected"] = GameSession::eyesCollectedThisRun;
    result["eyesUsed"] = report.eyesUsed;
    result["chased"] = report.chased;
    result["caughtCount"] = report.caughtCount;
    result["reviveOffered"] = report.reviveOffered;
    result["revived"] = report.revived;
    // The fields from here on depend on the mode or the enemy, so a reader of the JSON must expect
    // them to be absent.
    if (GameSession::mode == Mode::HALLOWEEN) {
        result["pumpkinPickups"] = report.pumpkinsPickedUp;
        result["pumpkinCounter"] = GameSession::pumpkinCounter;
    }
    if (GameSession::mode == Mode::ENDLESS) result["endlessCounter"] = endlessCount;
    if (withDog) {
        result["meatPickedUp"] = report.meatPickedUp;
        result["meatThrown"] = report.meatThrown;
        result["dogMeals"] = report.dogMeals;
    }
    return figures;
}

} // namespace ng::sim
