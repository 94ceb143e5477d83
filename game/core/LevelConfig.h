#pragma once
// The tuning of one run, looked up once when the run starts so that gameplay code reads
// plain values instead of going back to the tables.

#include "game/core/Enums.h"
#include "game/core/GameConfig.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ng {

class LevelConfig {
public:
    // Empty when any of the tables has no entry for the combination: such a run cannot be
    // started.
    static std::optional<LevelConfig> Create(Difficulty difficulty, Level level, Platform platform, Enemy enemy);
    // The same with the monster's speeds given rather than looked up in the game's table
    // (a monster whose data brings its own); empty when the level is not tuned.
    static std::optional<LevelConfig> Create(Difficulty difficulty, Level level, Platform platform, EnemySpeed speed);

    Difficulty GetDifficulty() const { return difficulty; }
    Level GetLevel() const { return level; }
    Platform GetPlatform() const { return platform; }
    int32_t GetBagsToCollect() const { return bagsToCollect; }
    std::string_view GetBestScorePlayerPrefsKey() const { return bestScorePlayerPrefsKey; }
    const BagsToActivate& GetBagsToActivate() const { return bagsToActivateConfig; }
    EnemySpeed GetEnemySpeed() const { return enemySpeed; }

private:
    LevelConfig() = default;

    Difficulty difficulty = Difficulty::Casual;
    Level level = Level::Mansion;
    Platform platform = Platform::Mobile;
    BagsToActivate bagsToActivateConfig{};
    int32_t bagsToCollect = 0;
    std::string_view bestScorePlayerPrefsKey;
    EnemySpeed enemySpeed;
};

} // namespace ng
