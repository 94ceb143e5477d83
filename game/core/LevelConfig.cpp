#include "game/core/LevelConfig.h"

namespace ng {

std::optional<LevelConfig> LevelConfig::Create(Difficulty difficulty, Level level, Platform platform, Enemy enemy) {
    // Every platform runs the monsters at their mobile speeds, so a level plays the same
    // everywhere; the platform is only recorded with the run.
    const auto speed = GameConfig::GetEnemySpeed(Platform::Mobile, enemy, difficulty);
    if (!speed) {
        return std::nullopt;
    }
    return Create(difficulty, level, platform, *speed);
}

std::optional<LevelConfig> LevelConfig::Create(Difficulty difficulty, Level level, Platform platform, EnemySpeed speed) {
    // No table is keyed by the platform, so nothing below would notice a bad one.
    const auto platformNumber = static_cast<int32_t>(platform);
    if (platformNumber < 0 || platformNumber >= PlatformCount) {
        return std::nullopt;
    }
    const auto bags = GameConfig::GetBagsToActivate(level, difficulty);
    if (!bags) {
        return std::nullopt;
    }
    const auto toCollect = GameConfig::GetBagsToCollect(difficulty);
    if (!toCollect) {
        return std::nullopt;
    }
    const auto bestTimeKey = GameConfig::GetBestScorePlayerPrefsKey(difficulty, level);
    if (!bestTimeKey) {
        return std::nullopt;
    }
    LevelConfig config;
    config.difficulty = difficulty;
    config.level = level;
    config.platform = platform;
    config.bagsToActivateConfig = *bags;
    config.bagsToCollect = *toCollect;
    config.bestScorePlayerPrefsKey = *bestTimeKey;
    config.enemySpeed = speed;
    return config;
}

} // namespace ng
