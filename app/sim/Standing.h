#pragma once
// What a player has to show between runs, read from the stores: the coin balance, the best
// time of the run's kind, the day of the last paid win. The simulator reads it before and
// after a run and reports the difference.

#include "game/core/Enums.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace ng::sim {

struct Standing {
    int coins = 0;
    std::optional<float> bestTime; // seconds; none while no run of this kind escaped
    int lastWinDay = 0;

    // The standing as stored now, for the best time of a run with these choices.
    static Standing Read(Difficulty difficulty, Enemy enemy);
};

// coinsBefore, coinsAfter, coinsEarned, bestTime, newBestTime, firstWinOfTheDay.
void ReportStanding(const Standing& before, const Standing& after, nlohmann::ordered_json& result);

} // namespace ng::sim
