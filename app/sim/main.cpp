// nightglass-sim: loads a level headless at a fixed time step, plays it with a scripted
// player as fast as the machine allows, and prints one JSON line with what happened.
// With --validate it checks a level instead and exits 0 when the level is sound; with
// --flow it walks the scene chain pressing the screens' buttons (sim/Flows.h); with
// --replay it plays back a recorded run (sim/Replay.h).

#include "app/common/GameServices.h"
#include "app/common/ReplayInput.h"
#include "app/common/RunRecord.h"
#include "app/common/RunRecorder.h"
#include "app/common/WorldOptions.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Storage.h"
#include "game/core/GameSession.h"
#include "game/frontend/MenuChoice.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/LevelCatalog.h"
#include "game/scenes/LevelCheck.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/Screens.h"
#include "game/world/FloorManager.h"
#include "bot/PathWalker.h"
#include "sim/BotRun.h"
#include "sim/Flows.h"
#include "sim/MenuVisit.h"
#include "sim/Replay.h"
#include "sim/ScreenPresser.h"
#include "sim/SimOptions.h"
#include "sim/Standing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

using namespace ng;
using Clock = std::chrono::steady_clock;

int Validate(GameServices& services, const std::string& name) {
    const auto level = LevelCatalog::Find(name);
    if (!level) {
        std::fprintf(stderr, "nightglass-sim: no level named \"%s\"\n", name.c_str());
        return 2;
    }
    const LevelCheck check = CheckLevel(*level, services.navMesh());
    const NavMeshBuildResult& built = check.navMesh;
    if (!built.ok) {
        std::fprintf(stderr, "%s: the navigation mesh failed to build: %s\n", name.c_str(), built.error.c_str());
        return 1;
    }
    const LevelReport& report = check.report;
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


// The scripted tour: up to the top floor and back down to the exit, no bot decisions.
sim::RunFigures Tour(GameServices& services, const LoadedLevel& level, ScriptedInput& input, const sim::SimOptions& options,
                     const std::string& levelScene, nlohmann::ordered_json& result) {
    FirstPersonController* player = PlayerManager::Instance()->playerHandler();
    PathWalker walker(input, services.navMesh());
    std::vector<Vector3> targets;
    if (player && options.walk) targets = TourTargets(level, player->transform().Position());
    size_t reached = 0;
    if (!targets.empty()) walker.SetTarget(targets[0]);
    double walked = 0;
    int floorsVisited = 0;
    Vector3 last = player ? player->transform().Position() : Vector3{};
    sim::RunFigures figures;
    const auto start = Clock::now();
    while (sim::KeepGoing(services, options, figures.frames, levelScene)) {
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
    figures.wallMs = sim::MillisecondsSince(start);
    result["gameSeconds"] = Time::timeSinceLevelLoad();
    result["objects"] = LevelSceneBuilder::LastBuild().objects;
    result["tourTargets"] = targets.size();
    result["tourReached"] = reached;
    result["walkedMetres"] = std::round(walked * 100) / 100;
    result["floorsVisited"] = floorsVisited;
    return figures;
}

// After the level is left, the scenes in between (the story's ending, the stop) are
// pressed on; the run is over once the results, the game over or the menu has started.
void FollowToTheEnd(GameServices& services, ScriptedInput& input, const sim::SimOptions& options, const std::string& level,
                    nlohmann::ordered_json& result) {
    if (services.scenes().ActiveSceneName() != level) {
        sim::ScreenPresser presser(input);
        presser.LetGo();
        sim::PressOnToTheEnd(services, presser, options.step, 60); // the stops take seconds at most
        // Its first frames: the components have started and paid what they pay.
        for (int frame = 0; frame < 3; ++frame) services.engine().Step(options.step);
    }
    result["endScene"] = services.scenes().ActiveSceneName();
}

// A fresh data folder of the flow's own, removed when the simulator is done.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nightglass-flow-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path; }

private:
    std::string path;
};

// The end of a run for the JSON line: the scenes after the level pressed on, the standing
// it left, the run's figures.
int ReportRun(GameServices& services, ScriptedInput& input, const sim::SimOptions& options, const std::string& levelScene,
              const sim::Standing& before, double loadMs, const sim::RunFigures& figures, nlohmann::ordered_json& result) {
    FollowToTheEnd(services, input, options, levelScene, result);
    sim::ReportStanding(before, sim::Standing::Read(GameSession::difficulty, GameSession::enemy), result);
    result["frames"] = figures.frames;
    result["loadMs"] = loadMs;
    result["navmeshPolygons"] = LevelSceneBuilder::LastBuild().navMesh.polygons;
    result["navmeshMs"] = LevelSceneBuilder::LastBuild().navMesh.buildMilliseconds;
    result["framesPerSecond"] = figures.wallMs > 0 ? static_cast<double>(figures.frames) * 1000.0 / figures.wallMs : 0.0;
    std::cout << result.dump() << std::endl;
    return 0;
}

} // namespace

// The run of the command line: its choices (the menu's rules for --menu-choice), the level
// played by the tour or a bot, followed to its end, and the JSON line.
int PlayRun(GameServices& services, ScriptedInput& input, const sim::SimOptions& options, RunRecorder* recorder) {
    if (!options.menuChoice.empty()) {
        std::string error;
        const auto choice = MenuChoice::Parse(options.menuChoice, error);
        if (!choice || !MenuChoice::Apply(*choice, error)) {
            std::fprintf(stderr, "nightglass-sim: %s\n", error.c_str());
            return 3;
        }
    } else {
        GameSession::level = Parse<Level>(options.level).value_or(GameSession::level);
        GameSession::difficulty = options.difficulty;
        GameSession::enemy = options.enemy;
        GameSession::mode = options.mode;
    }
    const std::string levelScene = options.menuChoice.empty() ? options.level : std::string(ToString(GameSession::level));
    const auto level = LevelCatalog::Find(levelScene);
    if (!level) {
        std::fprintf(stderr, "nightglass-sim: no level named \"%s\"\n", levelScene.c_str());
        return 2;
    }
    const sim::Standing before = sim::Standing::Read(GameSession::difficulty, GameSession::enemy);
    const auto loadStart = Clock::now();
    services.scenes().LoadSceneNow(levelScene);
    const double loadMs = sim::MillisecondsSince(loadStart);

    nlohmann::ordered_json result;
    result["level"] = levelScene;
    result["difficulty"] = ToString(GameSession::difficulty);
    result["enemy"] = ToString(GameSession::enemy);
    result["mode"] = ToString(GameSession::mode);
    result["seed"] = options.seed;
    // The bot's presses of HUD buttons go round the input: a recording keeps them beside it.
    const auto notePress = [recorder](const char* name) {
        if (recorder) recorder->NotePress(name);
    };
    const sim::RunFigures figures = options.bot.empty() ? Tour(services, *level, input, options, levelScene, result)
                                                        : sim::PlayWithBot(services, *level, input, options, levelScene, result, notePress);
    return ReportRun(services, input, options, levelScene, before, loadMs, figures, result);
}

// A recorded run played back: the file checked whole before its first frame, the level
// built from the recorded start, played out and followed to its end as a bot's run is,
// and the same JSON line.
int ReplayRun(const sim::SimOptions& options) {
    std::string error;
    const std::optional<int64_t> recorded = sim::CheckRecording(options.replay, error);
    RunRecordReader reader;
    if (!recorded || !reader.Open(options.replay, error)) {
        std::fprintf(stderr, "nightglass-sim: %s\n", error.c_str());
        return 4;
    }
    auto scripted = std::make_unique<ScriptedInput>();
    ScriptedInput& input = *scripted;
    auto replaying = std::make_unique<ReplayInput>(std::move(scripted));
    ReplayInput& replay = *replaying;
    GameServices services(AudioBackendKind::Timing, std::move(replaying));
    Screens::RegisterAll(services.scenes());
    GameSession::LoadAtAppStart();
    const RunStart& start = reader.Start();
    if (!sim::ApplyRecordedStart(services, start, error)) {
        std::fprintf(stderr, "nightglass-sim: replay %s: %s\n", options.replay.c_str(), error.c_str());
        return 4;
    }
    const sim::Standing before = sim::Standing::Read(GameSession::difficulty, GameSession::enemy);
    const auto loadStart = Clock::now();
    services.scenes().LoadSceneNow(start.level);
    const double loadMs = sim::MillisecondsSince(loadStart);
    nlohmann::ordered_json result;
    result["level"] = start.level;
    result["difficulty"] = ToString(GameSession::difficulty);
    result["enemy"] = ToString(GameSession::enemy);
    result["mode"] = ToString(GameSession::mode);
    result["seed"] = start.seed;
    result["replay"] = options.replay;
    const sim::RunFigures figures = sim::PlayRecording(services, reader, replay, *recorded, result);
    return ReportRun(services, input, options, start.level, before, loadMs, figures, result);
}

int Simulate(const sim::SimOptions& options) {
    if (!options.replay.empty()) return ReplayRun(options);
    auto scripted = std::make_unique<ScriptedInput>();
    ScriptedInput& input = *scripted;
    std::unique_ptr<InputBackend> backend = std::move(scripted);
    // The recorder stands where the desktop game's does: between the input and the game.
    RunRecorder* recorder = RunRecorder::WrapIfAsked(backend, options.record, options.seed);
    GameServices services(AudioBackendKind::Timing, std::move(backend));
    if (recorder) recorder->Attach(services.scenes(), services.levels());
    if (!options.validate.empty()) return Validate(services, options.validate);
    // The whole scene chain: the simulator follows a run to its results or the menu.
    Screens::RegisterAll(services.scenes());
    GameSession::LoadAtAppStart();
    if (!options.flow.empty()) return sim::RunFlow(services, input, options);
    if (options.menu || !options.buy.empty()) return sim::VisitMenu(services, options);
    const int status = PlayRun(services, input, options, recorder);
    return recorder && recorder->Failed() ? 1 : status; // the recorder said why
}

int main(int argc, char** argv) {
    std::string error;
    const auto options = sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nightglass-sim: %s (--help lists the options)\n", error.c_str());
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
    // A flow starts on a new install unless it is given a data folder; so does a replay,
    // which leaves the player's own progress alone.
    std::optional<ScratchFolder> scratch;
    if ((!options->flow.empty() || !options->replay.empty()) && options->dataDir.empty()) {
        scratch.emplace();
        if (scratch->Path().empty()) {
            std::fprintf(stderr, "nightglass-sim: no empty data folder could be made for the run\n");
            return 1;
        }
        DataFolder::SetOverride(scratch->Path());
    }
    if (!options->dataDir.empty()) DataFolder::SetOverride(options->dataDir);
    ApplyWorldOptions(options->world);
    for (const std::string& name : options->trace) Log::EnableTrace(name);
    Log::SetConsoleLevel(options->trace.empty() ? LogLevel::Warning : LogLevel::Info); // traces are info lines
    Random::Seed(options->seed);
    const int status = Simulate(*options);
    Storage::Close(); // before its folder goes
    return status;
}
