#pragma once
// Command line of the headless simulator.

#include "app/common/WorldOptions.h"
#include "game/core/Enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ng::sim {

struct SimOptions {
    std::string level = "Mansion";
    std::string validate;           // a level to check instead of playing
    std::string dataDir;            // empty: the usual data folder
    std::vector<std::string> trace; // objects whose state changes are logged
    Difficulty difficulty = Difficulty::Normal;
    Enemy enemy = Enemy::Daruro;
    Mode mode = Mode::STANDARD;
    double maxSeconds = 0;          // game seconds to run at most (0 until parsed: by what is played)
    int64_t frames = 0;             // frames to run at most (0: no limit but maxSeconds)
    double step = 1.0 / 60.0;       // fixed frame time
    uint32_t seed = 1;
    bool walk = true;               // the scripted player tours the level (when no bot plays)
    std::string bot;                // "careful", "reckless", "idle"; empty: the tour
    std::string revive = "watch";   // what the bot does with the revive offer: "watch" or "cancel"
    bool menu = false;              // open the menu instead of a level and report what it shows
    std::string buy;                // a product to buy in the menu's store instead of playing
    std::string flow;               // a walk through the scene chain: first-start, menu-to-win, menu-to-over
    std::string menuChoice;         // "level=Mansion,enemy=Charlie,...": the run, chosen by the menu's rules
    std::string record;             // a file the level run is recorded to, for a replay
    std::string replay;             // a recorded run to play back instead of choosing one
    WorldOptions world;             // the day, the time and the network (online unless --offline)
    bool help = false;
    bool version = false;
};

// Parses the arguments; on a bad argument, returns nothing and fills `error`.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
const std::string& SimUsage();

} // namespace ng::sim
