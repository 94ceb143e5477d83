#pragma once
// A bot playing the level scene that is up, until the level is left or the run's time or
// frames are up, with what the run showed written into the simulator's JSON result.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace ng {
class GameServices;
class ScriptedInput;
struct LoadedLevel;
} // namespace ng

namespace ng::sim {

struct SimOptions;

struct RunFigures {
    int64_t frames = 0;
    double wallMs = 0;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start);

// Whether the run in `levelScene` goes on: its time and frames are not up, nobody quit,
// and the level is still the active scene.
bool KeepGoing(GameServices& services, const SimOptions& options, int64_t frames, const std::string& levelScene);

// The bot of `options` plays `level` (the active scene, named `levelScene`); the bot's
// report and the run's figures go into `result`.
// `onPress` hears of the HUD buttons the bot presses (a recorder of the run).
RunFigures PlayWithBot(GameServices& services, const LoadedLevel& level, ScriptedInput& input, const SimOptions& options,
                       const std::string& levelScene, nlohmann::ordered_json& result,
                       const std::function<void(const char*)>& onPress = {});

} // namespace ng::sim
