// nightglass-sim: loads a level headless at a fixed time step, plays it with a scripted
// player as fast as the machine allows, and prints one JSON line with what happened.
// With --validate it checks a level instead and exits 0 when the level is sound.

#include "app/common/GameServices.h"
#include "app/common/WorldOptions.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "game/core/GameSession.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/PlayerManager.h"
#include "game/run/MoneyBagsManager.h"
#include "game/scenes/LevelCatalog.h"
#include "game/scenes/LevelNavigation.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/LevelValidator.h"
#include "game/scenes/StandInScreens.h"
#include "game/world/FloorManager.h"
#include "bot/Bot.h"
#include "bot/PathWalker.h"
#include "bot/PlacesToLook.h"
#include "sim/MenuVisit.h"
#include "sim/SimOptions.h"
#include "sim/Standing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace {

using namespace ng;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int Validate(GameServices& services, const std::string& name) {
    const auto level = LevelCatalog::Find(name);
    if (!level) {
        std::fprintf(stderr, "nightglass-sim: no level named \"%s\"\n", name.c_str());
        return 2;
    }
    const auto built = services.navMesh().Build(level->navigation, LevelNavMeshSettings());
    if (!built.ok) {
        std::fprintf(stderr, "%s: the navigation mesh failed to build: %s\n", name.c_str(), built.error.c_str());
        return 1;
    }
    const LevelReport report = LevelValidator::Check(level->file, level->geometry, services.navMesh());
    for (const std::string& problem : report.problems) std::fprintf(stderr, "%s: %s\n", level->file.path.c_str(), problem.c_str());
    nlohmann::ordered_json result;
    result["level"] = name;
    result["valid"] = report.Valid();
    result["problems"] = report.problems.size();
    result["bagSpots"] = {report.bagSpots[0], report.bagSpots[1], report.bagSpots[2]};
    result["eyeSpots"] = {report.eyeSpots[0], report.eyeSpots[1], report.eyeSpots[2]};
    result["potionSpots"] = report.potionSpots;
    result["portals"] = report.portals;
    result["checkedSpots"] = report.checkedSpots;
    result["navmeshPolygons"] = built.polygons;
    result["navmeshMs"] = built.buildMilliseconds;
    std::cout << result.dump() << std::endl;
    return report.Valid() ? 0 : 1;
}

// The tour: up to the patrol point of the highest floor that is farthest from the start,
// then back down to the exit.
std::vector<Vector3> TourTargets(const LoadedLevel& level, Vector3 start) {
    std::vector<Vector3> targets;
    const MarkerPlacement* far = nullptr;
    for (const MarkerPlacement& marker : level.geometry.markers) {
        if (marker.marker != 'n') continue;
        if (!far || marker.position.y > far->position.y + 0.5f ||
            (std::fabs(marker.position.y - far->position.y) < 0.5f &&
             Vector3::SqrDistance(marker.position, start) > Vector3::SqrDistance(far->position, start))) {
            far = &marker;
        }
    }
    if (far) targets.push_back(far->position);
    for (const DoorPlacement& door : level.geometry.doors) {
        if (door.kind == CellKind::Exit) targets.push_back(door.centre);
    }
    return targets;
}


struct RunFigures {
    int64_t frames = 0;
    double wallMs = 0;
};

bool KeepGoing(const GameServices& services, const sim::SimOptions& options, int64_t frames, const std::string& level) {
    return Time::timeSinceLevelLoad() + 1e-9 < options.maxSeconds && (options.frames == 0 || frames < options.frames) &&
           !Application::QuitRequested() && const_cast<GameServices&>(services).scenes().ActiveSceneName() == level;
}

// The scripted tour: up to the top floor and back down to the exit, no bot decisions.
RunFigures Tour(GameServices& services, const LoadedLevel& level, ScriptedInput& input, const sim::SimOptions& options,
                nlohmann::ordered_json& result) {
    FirstPersonController* player = PlayerManager::Instance()->playerHandler();
    PathWalker walker(input, services.navMesh());
    std::vector<Vector3> targets;
    if (player && options.walk) targets = TourTargets(level, player->transform().Position());
    size_t reached = 0;
    if (!targets.empty()) walker.SetTarget(targets[0]);
    double walked = 0;
    int floorsVisited = 0;
    Vector3 last = player ? player->transform().Position() : Vector3{};
    RunFigures figures;
    const auto start = Clock::now();
    while (KeepGoing(services, options, figures.frames, options.level)) {
        if (player && reached < targets.size() && walker.Step(*player, static_cast<float>(options.step))) {
            if (++reached < targets.size()) walker.SetTarget(targets[reached]);
        }
        services.engine().Step(options.step);
        ++figures.frames;
        if (player) {
            const Vector3 now = player->transform().Position();
            walked += Vector3::Distance(now, last);
            last = now;
            floorsVisited |= 1 << FloorManager::Instance()->GetFloor(now);
        }
        if (options.walk && !targets.empty() && reached == targets.size()) break;
    }
    figures.wallMs = MillisecondsSince(start);
    result["gameSeconds"] = Time::timeSinceLevelLoad();
    result["objects"] = LevelSceneBuilder::LastBuild().objects;
    result["tourTargets"] = targets.size();
    result["tourReached"] = reached;
    result["walkedMetres"] = std::round(walked * 100) / 100;
    result["floorsVisited"] = floorsVisited;
    return figures;
}

RunFigures PlayWithBot(GameServices& services, const LoadedLevel& level, ScriptedInput& input, const sim::SimOptions& options,
                       nlohmann::ordered_json& result) {
    const BotMode mode = BotModeNamed(options.bot).value_or(BotMode::Idle);
    Bot bot(mode, options.revive == "cancel" ? ReviveChoice::Cancel : ReviveChoice::Watch, input, services.navMesh(),
            PhysicsWorld::Current());
    bot.Begin(PlacesToLook(level, services.navMesh()));
    int bagsToCollect = 0;
    double runTime = 0;
    RunFigures figures;
    const auto start = Clock::now();
    while (KeepGoing(services, options, figures.frames, options.level)) {
        bot.Step(static_cast<float>(options.step));
        services.engine().Step(options.step);
        ++figures.frames;
        if (services.scenes().ActiveSceneName() == options.level) {
            bagsToCollect = MoneyBagsManager::Instance()->bagsToCollect;
            runTime = Time::timeSinceLevelLoad();
        }
    }
    figures.wallMs = MillisecondsSince(start);
    const BotReport& report = bot.Report();
    const bool left = services.scenes().ActiveSceneName() != options.level;
    result["bot"] = options.bot;
    result["outcome"] = report.escaped ? "escaped" : (report.caughtCount > report.revived || (left && report.caughtCount > 0)) ? "caught" : "timeout";
    result["bags"] = GameSession::bagsCollectedThisRun;
    result["bagsToCollect"] = bagsToCollect;
    result["runTime"] = report.escaped ? static_cast<double>(GameSession::runTime) : runTime;
    result["eyesCollected"] = GameSession::eyesCollectedThisRun;
    result["eyesUsed"] = report.eyesUsed;
    result["chased"] = report.chased;
    result["caughtCount"] = report.caughtCount;
    result["reviveOffered"] = report.reviveOffered;
    result["revived"] = report.revived;
    return figures;
}

bool IsWhereARunEnds(const std::string& scene) { return scene == "Win" || scene == "Over" || scene == "Menu"; }

// After the level is left, the scenes in between (the story ending, the stop) forward on
// their own; the run is over once the results, the game over or the menu has started.
void FollowToTheEnd(GameServices& services, const sim::SimOptions& options, nlohmann::ordered_json& result) {
    const std::string& level = options.level;
    if (services.scenes().ActiveSceneName() != level) {
        const int limit = static_cast<int>(30.0 / options.step); // the stops take a few seconds at most
        for (int frame = 0; frame < limit && !IsWhereARunEnds(services.scenes().ActiveSceneName()); ++frame) {
            services.engine().Step(options.step);
        }
        // Its first frames: the components have started and paid what they pay.
        for (int frame = 0; frame < 3; ++frame) services.engine().Step(options.step);
    }
    result["endScene"] = services.scenes().ActiveSceneName();
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nightglass-sim: %s\n%s", error.c_str(), sim::SimUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(sim::SimUsage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("nightglass-sim %.*s\n", static_cast<int>(Application::Version().size()), Application::Version().data());
        return 0;
    }
    if (!options->dataDir.empty()) DataFolder::SetOverride(options->dataDir);
    ApplyWorldOptions(options->world);
    for (const std::string& name : options->trace) Log::EnableTrace(name);
    Log::SetConsoleLevel(options->trace.empty() ? LogLevel::Warning : LogLevel::Info); // traces are info lines
    Random::Seed(options->seed);

    auto scripted = std::make_unique<ScriptedInput>();
    ScriptedInput& input = *scripted;
    GameServices services(AudioBackendKind::Recording, std::move(scripted));
    if (!options->validate.empty()) return Validate(services, options->validate);

    const auto level = LevelCatalog::Find(options->level);
    if (!level) {
        std::fprintf(stderr, "nightglass-sim: no level named \"%s\"\n", options->level.c_str());
        return 2;
    }
    // The scenes around a run: the simulator follows a run to its results or the menu.
    Screens::RegisterStandIns(services.scenes());
    GameSession::LoadAtAppStart();
    if (options->menu || !options->buy.empty()) return sim::VisitMenu(services, *options);
    GameSession::difficulty = options->difficulty;
    GameSession::enemy = options->enemy;
    GameSession::mode = options->mode;
    const sim::Standing before = sim::Standing::Read(options->difficulty, options->enemy);
    const auto loadStart = Clock::now();
    services.scenes().LoadSceneNow(options->level);
    const double loadMs = MillisecondsSince(loadStart);

    nlohmann::ordered_json result;
    result["level"] = options->level;
    result["difficulty"] = ToString(options->difficulty);
    result["enemy"] = ToString(options->enemy);
    result["mode"] = ToString(options->mode);
    result["seed"] = options->seed;
    const RunFigures figures = options->bot.empty() ? Tour(services, *level, input, *options, result)
                                                    : PlayWithBot(services, *level, input, *options, result);
    FollowToTheEnd(services, *options, result);
    sim::ReportStanding(before, sim::Standing::Read(options->difficulty, options->enemy), result);
    result["frames"] = figures.frames;
    result["loadMs"] = loadMs;
    result["navmeshPolygons"] = LevelSceneBuilder::LastBuild().navMesh.polygons;
    result["navmeshMs"] = LevelSceneBuilder::LastBuild().navMesh.buildMilliseconds;
    result["framesPerSecond"] = figures.wallMs > 0 ? static_cast<double>(figures.frames) * 1000.0 / figures.wallMs : 0.0;
    std::cout << result.dump() << std::endl;
    return 0;
}
