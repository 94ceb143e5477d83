#pragma once
// Tuning of a run that depends on the level, the difficulty and the monster: how many
// money bags are placed and needed, where the best time is saved, and how fast the
// monster moves. Combinations the game was never tuned for have no entry.

#include "game/core/Enums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ng {

// Money bags switched on at the start of a run, on floors 0, 1 and 2.
using BagsToActivate = std::array<int32_t, 3>;

struct EnemySpeed {
    float patrolSpeed = 0.0f;
    float chaseSpeed = 0.0f;

    bool operator==(const EnemySpeed&) const = default;
};

class GameConfig {
public:
    GameConfig() = delete;

    static std::optional<BagsToActivate> GetBagsToActivate(Level level, Difficulty difficulty);
    static std::optional<int32_t> GetBagsToCollect(Difficulty difficulty);
    // The preference key under which the best escape time is kept.
    static std::optional<std::string_view> GetBestScorePlayerPrefsKey(Difficulty difficulty, Level level);
    static std::optional<EnemySpeed> GetEnemySpeed(Platform platform, Enemy enemy, Difficulty difficulty);
};

} // namespace ng
