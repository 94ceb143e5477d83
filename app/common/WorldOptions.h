#pragma once
// The options both executables take about the world the game runs in: what day and time
// it is (so a series of runs can walk a player through days) and whether the internet can
// be reached. Applied once at start-up, before anything reads the clock or the network.

#include "app/common/CommandLine.h"
#include "engine/platform/GameClock.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ng {

struct WorldOptions {
    std::optional<CivilDate> today;                              // a stopped clock at that day's local noon
    std::optional<std::chrono::system_clock::time_point> clock; // a stopped clock at that instant
    std::optional<bool> online;                                  // none: ask the system
};

// If the option at hand is one of --today DATE, --clock TIME, --offline or --online, takes
// it (and its value) and returns true; a bad value is refused on `line` and true returned too.
bool ParseWorldOption(CommandLine& line, WorldOptions& options);
// The usage lines of those options.
const char* WorldUsage();
void ApplyWorldOptions(const WorldOptions& options);

} // namespace ng
