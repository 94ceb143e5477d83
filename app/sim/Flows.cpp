/*
 * Drives whole journeys through the game's scenes by pressing one button per screen and giving the
 * level to a bot. RunFlow prepares the consent setting, WalkTheChain loops over the active scene
 * and records what it passes, and the collected Walk is then judged and printed as JSON. ButtonFor
 * holds the mapping from screen to button, which PressOnToTheEnd shares for runs played elsewhere.
 * Time on a screen is counted in simulated steps, so the limits don't depend on how fast the
 * machine is.
 */
#include "sim/Flows.h"

#include "app/common/GameServices.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Storage.h"
#include "game/core/GameSession.h"
#include "game/core/MyScenes.h"
#include "game/core/PreferenceKeys.h"
#include "game/scenes/LevelCatalog.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/ResultScenes.h"
#include "game/scenes/Screens.h"
#include "sim/BotRun.h"
#include "sim/ScreenPresser.h"
#include "sim/SimOptions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace ng::sim {

namespace {

constexpr double ScreenSeconds = 60;  // the longest any screen of the chain may keep the player
constexpr double PressEvery = 0.25;   // seconds between two presses, as a player's hand would

// FlowNamed searches these same strings, so a new flow needs a case here and an entry in that
// function's list.
std::string_view NameOf(Flow flow) {
    switch (flow) {
    case Flow::FirstStart: return "first-start";
    case Flow::MenuToWin: return "menu-to-win";
    case Flow::MenuToOver: return "menu-to-over";
    }
    return {};
}

bool MenuFlow(Flow flow) { return flow != Flow::FirstStart; }

// The button a player presses on the screen that is up, on the way through the flow; none
// while the screen has nothing to press yet (or nothing at all: the menu loader).
std::string_view ButtonFor(std::string_view scene, bool runPlayed) {
    // An empty result means there is nothing to press, and callers then just step the engine.
    if (scene == MyScenes::CONSENT) return FlowNames::ConsentAgreeButton;
    if (scene == MyScenes::INTRO || scene == MyScenes::OUTRO) return FlowNames::ChatContinueButton;
    if (scene == MyScenes::LOADING) return FlowNames::LoadingContinueButton;
    if (scene == MyScenes::INTERSTITIAL_AD) return FlowNames::PostGameContinueButton;
    if (scene == MyScenes::WIN || scene == MyScenes::GAME_OVER) {
        // The Hospital's news over a first win goes first.
        return ScreenPresser::Shown(ResultNames::HospitalLaterButton) ? ResultNames::HospitalLaterButton : ResultNames::BackToMenuButton;
    }
    // Once the run is played the menu is the destination, so Play is not offered again.
    if (scene == MyScenes::MENU && !runPlayed) {
        // The level selection's button is preferred when it is showing; until then the menu's own
        // Play is pressed.
        return ScreenPresser::Shown(MenuNames::ChooseLevelPlayButton) ? MenuNames::ChooseLevelPlayButton : MenuNames::PlayButton;
    }
    return {};
}

// The run's choices as its level starts (the results screen rewrites some of them).
nlohmann::ordered_json Choices() {
    return {{"level", ToString(GameSession::level)},
            {"enemy", ToString(GameSession::enemy)},
            {"mode", ToString(GameSession::mode)},
            {"difficulty", ToString(GameSession::difficulty)}};
}

// What one journey gathered. An empty stuckOn means no screen ran out of time, and run stays an
// empty object if no level was played.
struct Walk {
    std::vector<std::string> scenes;
    nlohmann::ordered_json choices = nlohmann::ordered_json::object();
    nlohmann::ordered_json run = nlohmann::ordered_json::object();
    bool runPlayed = false;
    std::string stuckOn;
};

// A menu flow starts where a returning player starts: the consent was answered on an
// earlier start. A data folder without that answer is given it first (true when it was).
bool AnswerConsentBeforehand() {
    PreferenceStore& preferences = Storage::Current().Preferences();
    // An answer already stored is left as it is, whatever its value.
    if (preferences.HasKey(PreferenceKeys::GdprConsent)) return false;
    preferences.SetInt(PreferenceKeys::GdprConsent, 1);
    preferences.SetInt(PreferenceKeys::GdprFirst, 1);
    return true;
}

SimOptions BotOptions(Flow flow, const SimOptions& options) {
    SimOptions bot = options;
    // The defaults apply only when no bot was named. A caller who names one also keeps their own
    // revive choice, even in the flow that is meant to lose.
    if (bot.bot.empty()) {
        bot.bot = flow == Flow::MenuToOver ? "reckless" : "careful";
        if (flow == Flow::MenuToOver) bot.revive = "cancel";
    }
    return bot;
}

Walk WalkTheChain(GameServices& services, ScriptedInput& input, const SimOptions& options, Flow flow) {
    ScreenPresser presser(input);
    const SimOptions botOptions = BotOptions(flow, options);
    Walk walk;
    services.scenes().LoadSceneNow(MyScenes::CONSENT);
    // Starting at the full interval allows a press on the first pass, without an initial wait.
    double onScreen = 0, sincePress = PressEvery;
    while (true) {
        const std::string scene = services.scenes().ActiveSceneName();
        // Consecutive passes on one scene make a single entry, but a scene returned to later is
        // listed again. Both clocks restart with each entry.
        if (walk.scenes.empty() || walk.scenes.back() != scene) {
            walk.scenes.push_back(scene);
            onScreen = 0;
            sincePress = PressEvery;
        }
        // A menu flow also passes the menu before its run, so the scene name alone would end the
        // walk too early.
        if (walk.runPlayed && scene == MyScenes::MENU) return walk;
        // One level is played per walk. PlayWithBot steps the engine itself, so the loop starts
        // over to read the scene it ended on. If the bot ran out of time, that is still the level:
        // no button matches, and the walk ends stuck there after the screen limit.
        if (const auto level = LevelCatalog::Find(scene); level && !walk.runPlayed) {
            walk.choices = Choices();
            PlayWithBot(services, *level, input, botOptions, scene, walk.run);
            walk.runPlayed = true;
            presser.LetGo();
            continue;
        }
        if (onScreen > ScreenSeconds) {
            walk.stuckOn = scene;
            return walk;
        }
        if (sincePress >= PressEvery) {
            const std::string_view button = ButtonFor(scene, walk.runPlayed);
            // Only a successful press restarts the interval; a failed one is tried again on the
            // next step. With steps of 0.02 s, the next press comes 13 steps later, at 0.26 s.
            if (!button.empty() && presser.Press(button)) sincePress = 0;
        }
        services.engine().Step(options.step);
        onScreen += options.step;
        sincePress += options.step;
    }
}

bool Visited(const Walk& walk, std::string_view scene) {
    return std::find(walk.scenes.begin(), walk.scenes.end(), scene) != walk.scenes.end();
}

} // namespace

std::optional<Flow> FlowNamed(std::string_view name) {
    for (Flow flow : {Flow::FirstStart, Flow::MenuToWin, Flow::MenuToOver}) {
        if (NameOf(flow) == name) return flow;
    }
    return std::nullopt;
}

int RunFlow(GameServices& services, ScriptedInput& input, const SimOptions& options) {
    // Requires a flow name that FlowNamed recognises, because the optional is dereferenced
    // unchecked.
    const Flow flow = *FlowNamed(options.flow);
    nlohmann::ordered_json result;
    result["flow"] = NameOf(flow);
    // Must happen before the walk, which begins by loading the consent scene.
    if (MenuFlow(flow)) result["consentGivenBeforehand"] = AnswerConsentBeforehand();
    const Walk walk = WalkTheChain(services, input, options, flow);
    result["scenes"] = walk.scenes;
    result["choices"] = walk.choices;
    result["playCounter"] = GameSession::playCounter;
    result["run"] = walk.run;
    // The default covers a walk that got stuck before its level, where run has no outcome.
    const std::string outcome = walk.run.value("outcome", "");
    const bool wantEscape = flow != Flow::MenuToOver;
    // Ending on the menu isn't enough: the bot's outcome and the matching result screen must agree
    // with the flow, and a first start must also have shown the introduction. A menu-to-over run
    // that escapes therefore fails, even if it gets back to the menu.
    const bool reached = walk.stuckOn.empty() && walk.runPlayed && walk.scenes.back() == MyScenes::MENU &&
                         outcome == (wantEscape ? "escaped" : "caught") &&
                         Visited(walk, wantEscape ? MyScenes::WIN : MyScenes::GAME_OVER) &&
                         (MenuFlow(flow) || Visited(walk, MyScenes::INTRO));
    if (!walk.stuckOn.empty()) result["stuckOn"] = walk.stuckOn;
    result["reachedEnd"] = reached;
    std::cout << result.dump() << std::endl;
    if (!reached) Log::Error("the " + std::string(NameOf(flow)) + " flow did not reach its end");
    return reached ? 0 : 1;
}

// Does nothing if an end scene is already up. The scene is checked before each step, so the
// results or game over screen is left showing with its buttons unpressed.
void PressOnToTheEnd(GameServices& services, ScreenPresser& presser, double step, double seconds) {
    const auto atAnEnd = [&] {
        const std::string& scene = services.scenes().ActiveSceneName();
        return scene == MyScenes::WIN || scene == MyScenes::GAME_OVER || scene == MyScenes::MENU;
    };
    double sincePress = PressEvery;
    for (double waited = 0; waited < seconds && !atAnEnd(); waited += step) {
        if (sincePress >= PressEvery) {
            const std::string_view button = ButtonFor(services.scenes().ActiveSceneName(), true);
            if (!button.empty() && presser.Press(button)) sincePress = 0;
        }
        services.engine().Step(step);
        sincePress += step;
    }
}

} // namespace ng::sim
