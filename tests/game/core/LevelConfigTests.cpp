/*
 * Checks the object that gathers the GameConfig values for one run. Create() takes difficulty,
 * level, platform and monster and returns an empty optional unless all parts can be found, so a
 * config that exists is complete and its getters return plain values. Two substitutions are built
 * in: enemy speeds come from the Mobile table whatever the platform, and School uses the best-time
 * keys of Mansion. The tests cover one full result, both substitutions and the reasons for a
 * refusal.
 */
#include "game/core/LevelConfig.h"

#include <gtest/gtest.h>

namespace ng {
namespace {

// Hospital at Normal gives {10, 6, 9} and its own key, Normal gives 20 bags, and Charlie on Mobile
// at Normal gives 1.7 and 2.7. These are the values the GameConfig tests expect.
TEST(LevelConfig, GathersTheTuningOfOneRun) {
    const auto config = LevelConfig::Create(Difficulty::Normal, Level::Hospital, Platform::Mobile, Enemy::Charlie);
    // Ends the test on an empty config, since the lines below dereference it.
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->GetDifficulty(), Difficulty::Normal);
    EXPECT_EQ(config->GetLevel(), Level::Hospital);
    EXPECT_EQ(config->GetPlatform(), Platform::Mobile);
    EXPECT_EQ(config->GetBagsToActivate(), (BagsToActivate{10, 6, 9}));
    EXPECT_EQ(config->GetBagsToCollect(), 20);
    EXPECT_EQ(config->GetBestScorePlayerPrefsKey(), "HOSPITAL_NORMAL_TIME");
    EXPECT_FLOAT_EQ(config->GetEnemySpeed().patrolSpeed, 1.7f);
    EXPECT_FLOAT_EQ(config->GetEnemySpeed().chaseSpeed, 2.7f);
}

TEST(LevelConfig, UsesMobileSpeedsOnEveryPlatform) {
    // The reference for all three platforms. The PC table has 5 and 7 for Daruro at Hard, so using
    // it by mistake would show.
    const auto mobile = GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Daruro, Difficulty::Hard);
    ASSERT_TRUE(mobile.has_value());
    // Switch has no speeds at all and PC has different ones; neither may show up in a run.
    for (Platform platform : {Platform::Mobile, Platform::Switch, Platform::PC}) {
        const auto config = LevelConfig::Create(Difficulty::Hard, Level::Mansion, platform, Enemy::Daruro);
        ASSERT_TRUE(config.has_value()) << ToString(platform);
        // The config still reports the platform it was asked for; only the speed lookup ignores
        // it.
        EXPECT_EQ(config->GetPlatform(), platform);
        EXPECT_EQ(config->GetEnemySpeed(), *mobile) << ToString(platform);
    }
    // Monsters that only have mobile speeds can still be met on PC.
    EXPECT_TRUE(LevelConfig::Create(Difficulty::Easy, Level::School, Platform::PC, Enemy::Sandbox).has_value());
}

// School has the same bags to activate as Mansion, so {12, 6, 12} fits either. The key is what
// shows the sharing: a time from one level counts as the best time of the other.
TEST(LevelConfig, SchoolRecordsBestTimesUnderMansionKeys) {
    const auto config = LevelConfig::Create(Difficulty::Nightmare, Level::School, Platform::PC, Enemy::Dog);
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->GetBestScorePlayerPrefsKey(), "MANSION_NIGHTMARE_TIME");
    EXPECT_EQ(config->GetBagsToActivate(), (BagsToActivate{12, 6, 12}));
    EXPECT_EQ(config->GetBagsToCollect(), 30);
}

// Only Mansion, Hospital and School are tuned, and then for every difficulty.
TEST(LevelConfig, ExistsExactlyForTunedLevels) {
    // Walks all pairs of level and difficulty with a monster and platform that are tuned, so a
    // missing config can only be due to the level. A newly tuned level has to be added to the
    // condition below.
    for (int32_t levelNumber = 0; levelNumber < LevelCount; ++levelNumber) {
        const auto level = static_cast<Level>(levelNumber);
        const bool tuned = level == Level::Mansion || level == Level::Hospital || level == Level::School;
        for (int32_t difficultyNumber = 0; difficultyNumber < DifficultyCount; ++difficultyNumber) {
            const auto difficulty = static_cast<Difficulty>(difficultyNumber);
            const auto config = LevelConfig::Create(difficulty, level, Platform::Mobile, Enemy::Daruro);
            EXPECT_EQ(config.has_value(), tuned) << ToString(level) << '/' << ToString(difficulty);
            // Untuned levels have no config to look into.
            if (config) {
                EXPECT_EQ(config->GetBagsToCollect(), GameConfig::GetBagsToCollect(difficulty));
            }
        }
    }
}

// Monsters from Witch on have no speeds on any platform, so even a tuned level gives no config.
TEST(LevelConfig, MissingForUntunedMonsters) {
    for (int32_t enemy = static_cast<int32_t>(Enemy::Witch); enemy < EnemyCount; ++enemy) {
        for (Level level : {Level::Mansion, Level::Hospital, Level::School}) {
            EXPECT_FALSE(LevelConfig::Create(Difficulty::Casual, level, Platform::Mobile, static_cast<Enemy>(enemy)))
                << ToString(static_cast<Enemy>(enemy)) << " in " << ToString(level);
        }
    }
    // The reverse case: the monster has speeds, but the level is not tuned.
    EXPECT_FALSE(LevelConfig::Create(Difficulty::Normal, Level::FOREST, Platform::Mobile, Enemy::Daruro));
}

TEST(LevelConfig, MissingForNumbersThatNameNothing) {
    struct Case {
        Difficulty difficulty;
        Level level;
        Platform platform;
        Enemy enemy;
    };
    // Each row breaks one argument and keeps the others valid, so the refusal can be traced to it.
    // The platform rows matter most: speeds come from Mobile in any case, so a bad platform is not
    // caught by the speed lookup and needs a check of its own.
    const Case cases[] = {
        {static_cast<Difficulty>(9), Level::Mansion, Platform::Mobile, Enemy::Daruro},
        {static_cast<Difficulty>(-1), Level::Hospital, Platform::Mobile, Enemy::Daruro},
        {Difficulty::Normal, static_cast<Level>(17), Platform::Mobile, Enemy::Daruro},
        {Difficulty::Normal, static_cast<Level>(-1), Platform::Mobile, Enemy::Daruro},
        {Difficulty::Normal, Level::Mansion, static_cast<Platform>(3), Enemy::Daruro},
        {Difficulty::Normal, Level::Mansion, static_cast<Platform>(-1), Enemy::Daruro},
        {Difficulty::Normal, Level::Mansion, Platform::Mobile, static_cast<Enemy>(16)},
        {Difficulty::Normal, Level::Mansion, Platform::Mobile, static_cast<Enemy>(INT32_MIN)},
    };
    for (const Case& c : cases) {
        // The message prints numbers and not names, because the bad values would all read as
        // unknown.
        EXPECT_FALSE(LevelConfig::Create(c.difficulty, c.level, c.platform, c.enemy).has_value())
            << static_cast<int32_t>(c.difficulty) << ' ' << static_cast<int32_t>(c.level) << ' '
            << static_cast<int32_t>(c.platform) << ' ' << static_cast<int32_t>(c.enemy);
    }
}

} // namespace
} // namespace ng
