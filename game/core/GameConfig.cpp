/*
 * Answers tuning questions from constant tables. A getter checks the difficulty and turns it into
 * an array index, finds the row of the level or of the platform and enemy where the table has
 * rows, and returns that row's entry. If either step fails the result is nullopt, never a default,
 * so the caller must handle a missing entry.
 */
#include "game/core/GameConfig.h"

#include <algorithm>
#include <cstddef>

namespace ng {
namespace {

template <typename T>
using PerDifficulty = std::array<T, DifficultyCount>;

// Guards the arrays against a number cast into the enumeration: -1 and 5 both give nullopt. The
// test is made on the signed value, since -1 as std::size_t would be a huge index.
std::optional<std::size_t> DifficultyIndex(Difficulty difficulty) {
    const auto index = static_cast<int32_t>(difficulty);
    if (index < 0 || index >= DifficultyCount) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

// Points into the table itself, which is constant and outlives each call, or is null without a
// match. The first match wins, so a second row for the same key would never be reached.
template <typename Rows, typename Matches>
auto FindRow(const Rows& rows, Matches matches) -> const typename Rows::value_type* {
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    return found == rows.end() ? nullptr : &*found;
}

struct BagsToActivateRow {
    Level level;
    PerDifficulty<BagsToActivate> bags;
};

// 30 bags in all, exactly what Hard and Nightmare ask for in bagsToCollect, so there every placed
// bag is needed.
constexpr BagsToActivate allBags{12, 6, 12};

// The sum over the floors must not fall below bagsToCollect. Hospital places 22, 19 and 25 bags on
// Casual, Easy and Normal, where 6, 12 and 20 are needed.
constexpr std::array<BagsToActivateRow, 3> bagsToActivateConfig{{
    {Level::Mansion, {allBags, allBags, allBags, allBags, allBags}},
    {Level::Hospital,
     {BagsToActivate{8, 6, 8}, BagsToActivate{7, 5, 7}, BagsToActivate{10, 6, 9}, allBags, allBags}},
    {Level::School, {allBags, allBags, allBags, allBags, allBags}},
}};

struct BestTimeKeyRow {
    Level level;
    PerDifficulty<std::string_view> keys;
};

// These texts are the stored keys themselves; changing one would leave the times saved under it
// unread.
constexpr PerDifficulty<std::string_view> mansionTimeKeys{
    "MANSION_CASUAL_TIME", "MANSION_EASY_TIME", "MANSION_NORMAL_TIME", "MANSION_HARD_TIME",
    "MANSION_NIGHTMARE_TIME",
};

constexpr PerDifficulty<std::string_view> hospitalTimeKeys{
    "HOSPITAL_CASUAL_TIME", "HOSPITAL_EASY_TIME", "HOSPITAL_NORMAL_TIME", "HOSPITAL_HARD_TIME",
    "HOSPITAL_NIGHTMARE_TIME",
};

// School keeps its best times under the Mansion keys: times players already saved there
// must go on loading.
constexpr std::array<BestTimeKeyRow, 3> bestScorePlayerPrefsKey{{
    {Level::Mansion, mansionTimeKeys},
    {Level::Hospital, hospitalTimeKeys},
    {Level::School, mansionTimeKeys},
}};

constexpr PerDifficulty<int32_t> bagsToCollect{6, 12, 20, 30, 30};

struct EnemySpeedRow {
    Platform platform;
    Enemy enemy;
    PerDifficulty<EnemySpeed> speeds;
};

// Entries run from Casual to Nightmare, each as patrol speed then chase speed, so Normal patrols
// at 1.5 and chases at 2.5.
constexpr PerDifficulty<EnemySpeed> standardSpeeds{{
    {0.5f, 1.0f}, {1.0f, 1.7f}, {1.5f, 2.5f}, {3.0f, 4.5f}, {3.5f, 5.5f},
}};

constexpr PerDifficulty<EnemySpeed> mobileCharlieSpeeds{{
    {0.6f, 1.1f}, {1.2f, 1.9f}, {1.7f, 2.7f}, {3.2f, 4.7f}, {4.2f, 6.2f},
}};

// The chase is 2.0 faster than the patrol at every difficulty.
constexpr PerDifficulty<EnemySpeed> pcDaruroSpeeds{{
    {0.5f, 2.5f}, {2.5f, 4.5f}, {3.5f, 5.5f}, {5.0f, 7.0f}, {6.0f, 8.0f},
}};

// Patrols as fast as on Mobile but chases more slowly: 5.5 instead of 6.2 on Nightmare.
constexpr PerDifficulty<EnemySpeed> pcCharlieSpeeds{{
    {0.6f, 1.0f}, {1.2f, 1.7f}, {1.7f, 2.5f}, {3.2f, 4.5f}, {4.2f, 5.5f},
}};

// Switch has no rows, and the monsters from Witch on were never tuned for a run.
constexpr std::array<EnemySpeedRow, 9> enemySpeed{{
    {Platform::Mobile, Enemy::Daruro, standardSpeeds},
    {Platform::Mobile, Enemy::Charlie, mobileCharlieSpeeds},
    {Platform::Mobile, Enemy::Dog, standardSpeeds},
    {Platform::Mobile, Enemy::Custom, standardSpeeds},
    {Platform::Mobile, Enemy::Sandbox, standardSpeeds},
    {Platform::Mobile, Enemy::Double, standardSpeeds},
    {Platform::PC, Enemy::Daruro, pcDaruroSpeeds},
    {Platform::PC, Enemy::Charlie, pcCharlieSpeeds},
    {Platform::PC, Enemy::Dog, standardSpeeds},
}};

} // namespace

std::optional<BagsToActivate> GameConfig::GetBagsToActivate(Level level, Difficulty difficulty) {
    const auto index = DifficultyIndex(difficulty);
    const auto* row = FindRow(bagsToActivateConfig, [level](const auto& r) { return r.level == level; });
    // Both lookups have already run, but neither result may be dereferenced before this check.
    if (!index || row == nullptr) {
        return std::nullopt;
    }
    return row->bags[*index];
}

std::optional<int32_t> GameConfig::GetBagsToCollect(Difficulty difficulty) {
    const auto index = DifficultyIndex(difficulty);
    if (!index) {
        return std::nullopt;
    }
    return bagsToCollect[*index];
}

// Takes the difficulty first, unlike GetBagsToActivate. School on Hard gives "MANSION_HARD_TIME".
std::optional<std::string_view> GameConfig::GetBestScorePlayerPrefsKey(Difficulty difficulty, Level level) {
    const auto index = DifficultyIndex(difficulty);
    const auto* row = FindRow(bestScorePlayerPrefsKey, [level](const auto& r) { return r.level == level; });
    if (!index || row == nullptr) {
        return std::nullopt;
    }
    return row->keys[*index];
}

// Platform and enemy must match in the same row: PC with Charlie on Normal gives {1.7, 2.5}, while
// PC with Custom has no row and gives nullopt.
std::optional<EnemySpeed> GameConfig::GetEnemySpeed(Platform platform, Enemy enemy, Difficulty difficulty) {
    const auto index = DifficultyIndex(difficulty);
    const auto* row = FindRow(enemySpeed, [platform, enemy](const auto& r) {
        return r.platform == platform && r.enemy == enemy;
    });
    if (!index || row == nullptr) {
        return std::nullopt;
    }
    return row->speeds[*index];
}

} // namespace ng
