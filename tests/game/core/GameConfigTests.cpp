/*
 * Checks the tuning tables of a run: bags to activate and to collect, keys for best times, and
 * enemy speeds. The lookups return an optional, and nullopt means that the combination is not
 * tuned or that a number names nothing. Most tests walk a table of rows and name the failing row
 * in the message. Expected values are written out here and not computed, so a change of balance
 * has to be made in both places.
 */
#include "game/core/GameConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ng {
namespace {

// In rising order from Casual to Nightmare. The best-time test pairs this list with its suffixes
// by position, so the order matters.
constexpr Difficulty AllDifficulties[] = {
    Difficulty::Casual, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Nightmare,
};

// Lies past Nightmare, the last difficulty, and stands for a damaged or foreign number.
const Difficulty BadDifficulty = static_cast<Difficulty>(9);

TEST(GameConfig, BagsToActivatePerLevelAndDifficulty) {
    // Shared by the Mansion and School rows and by Hospital from Hard on.
    const BagsToActivate full{12, 6, 12};
    struct Case {
        Level level;
        Difficulty difficulty;
        std::optional<BagsToActivate> expected;
    };
    // Hospital has smaller numbers up to Normal, and they do not rise steadily: Easy has {7, 5,
    // 7}, less than the {8, 6, 8} of Casual. The later rows are real levels without tuning, then
    // numbers out of range for either argument.
    const Case cases[] = {
        {Level::Mansion, Difficulty::Casual, full},
        {Level::Mansion, Difficulty::Nightmare, full},
        {Level::Hospital, Difficulty::Casual, BagsToActivate{8, 6, 8}},
        {Level::Hospital, Difficulty::Easy, BagsToActivate{7, 5, 7}},
        {Level::Hospital, Difficulty::Normal, BagsToActivate{10, 6, 9}},
        {Level::Hospital, Difficulty::Hard, full},
        {Level::Hospital, Difficulty::Nightmare, full},
        {Level::School, Difficulty::Easy, full},
        {Level::School, Difficulty::Hard, full},
        {Level::Metro, Difficulty::Normal, std::nullopt},
        {Level::FOREST, Difficulty::Normal, std::nullopt},
        {Level::HOSPITALv2, Difficulty::Normal, std::nullopt},
        {Level::Schoolv2, Difficulty::Normal, std::nullopt},
        {Level::oldcity, Difficulty::Casual, std::nullopt},
        {Level::Mansion, BadDifficulty, std::nullopt},
        {Level::Hospital, static_cast<Difficulty>(-1), std::nullopt},
        {static_cast<Level>(40), Difficulty::Normal, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameConfig::GetBagsToActivate(c.level, c.difficulty), c.expected)
            << ToString(c.level) << '/' << ToString(c.difficulty);
    }
}

TEST(GameConfig, BagsToCollectGrowWithDifficulty) {
    struct Case {
        Difficulty difficulty;
        std::optional<int32_t> expected;
    };
    // Hard and Nightmare both need 30, so the growth stops at Hard.
    const Case cases[] = {
        {Difficulty::Casual, 6},   {Difficulty::Easy, 12},     {Difficulty::Normal, 20},
        {Difficulty::Hard, 30},    {Difficulty::Nightmare, 30}, {BadDifficulty, std::nullopt},
        {static_cast<Difficulty>(-1), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameConfig::GetBagsToCollect(c.difficulty), c.expected) << ToString(c.difficulty);
    }
}

TEST(GameConfig, BestTimeKeysNameTheLevelAndDifficulty) {
    // Must match AllDifficulties entry by entry. At index 1, Easy and "EASY" give
    // "MANSION_EASY_TIME" and "HOSPITAL_EASY_TIME".
    const std::string_view suffixes[] = {"CASUAL", "EASY", "NORMAL", "HARD", "NIGHTMARE"};
    for (std::size_t i = 0; i < std::size(AllDifficulties); ++i) {
        const Difficulty difficulty = AllDifficulties[i];
        const std::string mansion = "MANSION_" + std::string(suffixes[i]) + "_TIME";
        const std::string hospital = "HOSPITAL_" + std::string(suffixes[i]) + "_TIME";
        EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(difficulty, Level::Mansion), mansion);
        EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(difficulty, Level::Hospital), hospital);
        // School never had keys of its own.
        EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(difficulty, Level::School), mansion);
    }
}

// An untuned level gets no key at all, so a caller must not assume that there is a place to store
// its best time. A bad difficulty fails even on a tuned level.
TEST(GameConfig, BestTimeKeysAreMissingElsewhere) {
    EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(Difficulty::Normal, Level::FOREST), std::nullopt);
    EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(Difficulty::Normal, Level::TheNewHospital), std::nullopt);
    EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(BadDifficulty, Level::Mansion), std::nullopt);
    EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(Difficulty::Easy, static_cast<Level>(-3)), std::nullopt);
}

TEST(GameConfig, EnemySpeedsPerPlatformMonsterAndDifficulty) {
    struct Case {
        Platform platform;
        Enemy enemy;
        Difficulty difficulty;
        float patrol;
        float chase;
    };
    // On Mobile, five monsters take one row each, at five different difficulties, while Charlie is
    // listed in full. Charlie is slightly faster: at Normal 1.7 and 2.7 against 1.5 and 2.5. On
    // PC, Daruro has much higher speeds, Charlie keeps the Mobile patrol speeds with lower chase
    // speeds, and the Dog row at Easy equals its Mobile one.
    const Case cases[] = {
        {Platform::Mobile, Enemy::Daruro, Difficulty::Casual, 0.5f, 1.0f},
        {Platform::Mobile, Enemy::Dog, Difficulty::Easy, 1.0f, 1.7f},
        {Platform::Mobile, Enemy::Custom, Difficulty::Normal, 1.5f, 2.5f},
        {Platform::Mobile, Enemy::Sandbox, Difficulty::Hard, 3.0f, 4.5f},
        {Platform::Mobile, Enemy::Double, Difficulty::Nightmare, 3.5f, 5.5f},
        {Platform::Mobile, Enemy::Charlie, Difficulty::Casual, 0.6f, 1.1f},
        {Platform::Mobile, Enemy::Charlie, Difficulty::Easy, 1.2f, 1.9f},
        {Platform::Mobile, Enemy::Charlie, Difficulty::Normal, 1.7f, 2.7f},
        {Platform::Mobile, Enemy::Charlie, Difficulty::Hard, 3.2f, 4.7f},
        {Platform::Mobile, Enemy::Charlie, Difficulty::Nightmare, 4.2f, 6.2f},
        {Platform::PC, Enemy::Daruro, Difficulty::Casual, 0.5f, 2.5f},
        {Platform::PC, Enemy::Daruro, Difficulty::Easy, 2.5f, 4.5f},
        {Platform::PC, Enemy::Daruro, Difficulty::Normal, 3.5f, 5.5f},
        {Platform::PC, Enemy::Daruro, Difficulty::Hard, 5.0f, 7.0f},
        {Platform::PC, Enemy::Daruro, Difficulty::Nightmare, 6.0f, 8.0f},
        {Platform::PC, Enemy::Charlie, Difficulty::Casual, 0.6f, 1.0f},
        {Platform::PC, Enemy::Charlie, Difficulty::Normal, 1.7f, 2.5f},
        {Platform::PC, Enemy::Charlie, Difficulty::Nightmare, 4.2f, 5.5f},
        {Platform::PC, Enemy::Dog, Difficulty::Easy, 1.0f, 1.7f},
        {Platform::PC, Enemy::Dog, Difficulty::Hard, 3.0f, 4.5f},
    };
    for (const Case& c : cases) {
        // Names the row in failures of the checks below, which have no message of their own.
        SCOPED_TRACE(std::string(ToString(c.platform)) + '/' + std::string(ToString(c.enemy)) + '/' +
                     std::string(ToString(c.difficulty)));
        const auto speed = GameConfig::GetEnemySpeed(c.platform, c.enemy, c.difficulty);
        // Leaves the whole test when a speed is missing, since the next lines dereference it. The
        // rows after it are then not checked.
        ASSERT_TRUE(speed.has_value());
        EXPECT_FLOAT_EQ(speed->patrolSpeed, c.patrol);
        EXPECT_FLOAT_EQ(speed->chaseSpeed, c.chase);
    }
}

TEST(GameConfig, EnemySpeedsAreMissingForUntunedCombinations) {
    struct Case {
        Platform platform;
        Enemy enemy;
    };
    // Switch has no speeds for the three monsters listed, and PC has none for Custom, Sandbox and
    // Double although Mobile does. The last two rows use numbers that name no platform or monster.
    const Case cases[] = {
        {Platform::Switch, Enemy::Daruro},
        {Platform::Switch, Enemy::Charlie},
        {Platform::Switch, Enemy::Dog},
        {Platform::PC, Enemy::Custom},
        {Platform::PC, Enemy::Sandbox},
        {Platform::PC, Enemy::Double},
        {static_cast<Platform>(3), Enemy::Daruro},
        {Platform::Mobile, static_cast<Enemy>(-1)},
    };
    for (const Case& c : cases) {
        // Goes through all five difficulties, so a single value slipped into an untuned
        // combination is found.
        for (Difficulty difficulty : AllDifficulties) {
            EXPECT_EQ(GameConfig::GetEnemySpeed(c.platform, c.enemy, difficulty), std::nullopt)
                << ToString(c.platform) << '/' << ToString(c.enemy) << '/' << ToString(difficulty);
        }
    }
    // Every monster from Witch on, on every platform.
    for (int32_t enemy = static_cast<int32_t>(Enemy::Witch); enemy < EnemyCount; ++enemy) {
        // One difficulty is enough variety here, as the loop is meant to cover monsters and
        // platforms.
        for (Platform platform : {Platform::Mobile, Platform::Switch, Platform::PC}) {
            EXPECT_EQ(GameConfig::GetEnemySpeed(platform, static_cast<Enemy>(enemy), Difficulty::Normal), std::nullopt)
                << ToString(static_cast<Enemy>(enemy));
        }
    }
    // Platform and monster are tuned, so the missing speed can only come from the difficulty.
    EXPECT_EQ(GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Daruro, BadDifficulty), std::nullopt);
}

} // namespace
} // namespace ng
