// nightglass-sim: runs a scene headless at a fixed time step, as fast as the machine
// allows, and prints one JSON line with what happened.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSession.h"
#include "game/core/LevelLoadedCustomEvent.h"
#include "sim/SimOptions.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    using namespace ng;
    std::string error;
    const auto options = sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nightglass-sim: %s\n%s", error.c_str(), sim::SimUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(sim::SimUsage(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("nightglass-sim %.*s\n", static_cast<int>(Application::Version().size()), Application::Version().data());
        return 0;
    }

    if (!options->dataDir.empty()) DataFolder::SetOverride(options->dataDir);
    for (const std::string& name : options->trace) Log::EnableTrace(name);
    Random::Seed(options->seed);

    Engine engine;
    SceneManager scenes(engine);
    scenes.RegisterScene("Empty", [](Scene& scene) {
        scene.CreateGameObject("LevelLoadedCustomEvent")->AddComponent<LevelLoadedCustomEvent>();
    });
    if (!scenes.HasScene(options->scene)) {
        std::fprintf(stderr, "nightglass-sim: no scene named \"%s\"\n", options->scene.c_str());
        return 2;
    }
    GameSession::LoadAtAppStart();
    scenes.LoadSceneNow(options->scene);

    const auto started = std::chrono::steady_clock::now();
    int64_t frames = 0;
    while (Time::timeSinceLevelLoad() + 1e-9 < options->maxSeconds && !Application::QuitRequested()) {
        engine.Step(options->step);
        ++frames;
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    nlohmann::ordered_json result;
    result["scene"] = scenes.ActiveSceneName();
    result["outcome"] = "timeout";
    result["runTime"] = Time::timeSinceLevelLoad();
    result["frames"] = frames;
    result["framesPerSecond"] = wallSeconds > 0 ? static_cast<double>(frames) / wallSeconds : 0.0;
    std::cout << result.dump() << std::endl;
    return 0;
}
