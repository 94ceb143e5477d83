#include "sim/Standing.h"

#include "engine/platform/Storage.h"
#include "game/core/CoinBalance.h"
#include "game/core/PreferenceKeys.h"

#include <cmath>

namespace ng::sim {

Standing Standing::Read(Difficulty difficulty, Enemy enemy) {
    Standing standing;
    standing.coins = CoinBalance::Load();
    PreferenceStore& preferences = Storage::Current().Preferences();
    // The results screen files every time under the Mansion's keys, whatever the level.
    if (const auto key = PreferenceKeys::BestTimeKey(difficulty, Level::Mansion, enemy)) {
        const float best = preferences.GetFloat(*key, PreferenceDefaults::BestTime);
        if (best < PreferenceDefaults::BestTime) standing.bestTime = best;
    }
    standing.lastWinDay = preferences.GetInt(PreferenceKeys::LastWinDay, PreferenceDefaults::LastWinDay);
    return standing;
}

void ReportStanding(const Standing& before, const Standing& after, nlohmann::ordered_json& result) {
    result["coinsBefore"] = before.coins;
    result["coinsAfter"] = after.coins;
    result["coinsEarned"] = after.coins - before.coins;
    if (after.bestTime) {
        result["bestTime"] = std::round(static_cast<double>(*after.bestTime) * 1000) / 1000;
    } else {
        result["bestTime"] = nullptr;
    }
    result["newBestTime"] = after.bestTime.has_value() && (!before.bestTime || *after.bestTime < *before.bestTime);
    // The results screen records the day only when it pays the first win of the day.
    result["firstWinOfTheDay"] = after.lastWinDay != before.lastWinDay;
}

} // namespace ng::sim
