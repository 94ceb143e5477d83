/*
 * Pins the exact strings under which progress and settings are stored, because a changed key would
 * no longer find a value saved under the old one. Journal and best-time keys are built from enum
 * values and compared with literal text, the fixed keys are checked for duplicates, and product
 * ids are mapped to ownership keys. The cases only call functions and read constants, so nothing
 * needs to be set up first.
 */
#include "game/core/PreferenceKeys.h"

#include <gtest/gtest.h>

#include <set>

namespace ng {
namespace {

TEST(PreferenceKeys, JournalKeysFollowTheEntryName) {
    struct Case {
        JournalEntryId entry;
        std::string_view expected;
    };
    // The key is "journal_" followed by the enumerator's own name, so renaming an enumerator
    // changes the stored key.
    const Case cases[] = {
        {JournalEntryId::BASEMENT_KEY, "journal_BASEMENT_KEY"},
        {JournalEntryId::PERSONAL_NOTE_10, "journal_PERSONAL_NOTE_10"},
        {JournalEntryId::HOSPITAL_BAG_1, "journal_HOSPITAL_BAG_1"},
        {JournalEntryId::GOOD_BOY_6, "journal_GOOD_BOY_6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreferenceKeys::JournalKey(c.entry), c.expected);
    }
}

TEST(PreferenceKeys, JournalKeysAreDistinctAndEmptyForUnknownEntries) {
    std::set<std::string> keys;
    // Walks the numbers 0 to JournalEntryCount - 1, which relies on the entries being numbered
    // without gaps from 0.
    for (int32_t number = 0; number < JournalEntryCount; ++number) {
        EXPECT_TRUE(keys.insert(PreferenceKeys::JournalKey(static_cast<JournalEntryId>(number))).second) << number;
    }
    // The count is the first number past the last entry. It and -1 must both give an empty key.
    EXPECT_EQ(PreferenceKeys::JournalKey(static_cast<JournalEntryId>(JournalEntryCount)), "");
    EXPECT_EQ(PreferenceKeys::JournalKey(static_cast<JournalEntryId>(-1)), "");
}

TEST(PreferenceKeys, BestTimeKeysKeepSandboxRunsApart) {
    struct Case {
        Difficulty difficulty;
        Level level;
        Enemy enemy;
        std::optional<std::string> expected;
    };
    // School shares the MANSION prefix, so its easy sandbox run gives "MANSION_EASY_TIME_SANDBOX".
    // FOREST has no best time whatever the enemy, and neither has a difficulty outside the enum,
    // here 9.
    const Case cases[] = {
        {Difficulty::Casual, Level::Mansion, Enemy::Daruro, "MANSION_CASUAL_TIME"},
        {Difficulty::Casual, Level::Mansion, Enemy::Sandbox, "MANSION_CASUAL_TIME_SANDBOX"},
        {Difficulty::Nightmare, Level::Hospital, Enemy::Sandbox, "HOSPITAL_NIGHTMARE_TIME_SANDBOX"},
        {Difficulty::Hard, Level::Hospital, Enemy::Charlie, "HOSPITAL_HARD_TIME"},
        {Difficulty::Easy, Level::School, Enemy::Sandbox, "MANSION_EASY_TIME_SANDBOX"},
        // The suffix depends only on Sandbox; whether the monster is tuned does not matter here.
        {Difficulty::Normal, Level::School, Enemy::Witch, "MANSION_NORMAL_TIME"},
        {Difficulty::Normal, Level::FOREST, Enemy::Daruro, std::nullopt},
        {Difficulty::Normal, Level::FOREST, Enemy::Sandbox, std::nullopt},
        {static_cast<Difficulty>(9), Level::Mansion, Enemy::Sandbox, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreferenceKeys::BestTimeKey(c.difficulty, c.level, c.enemy), c.expected)
            << ToString(c.difficulty) << '/' << ToString(c.level) << '/' << ToString(c.enemy);
    }
}

// Two settings sharing a key would overwrite each other in the store.
TEST(PreferenceKeys, NoTwoSettingsShareAKey) {
    using namespace PreferenceKeys;
    // This list is kept by hand: a new key is compared with the others only once it is added here.
    const std::string_view preferenceKeys[] = {
        MusicVolume,      Sensitivity,   Brightness,  DynamicJoystickEnabled,  TutorialFinished,
        SocialNetworks,   PlayCounter,   LastWinDay,  EndlessBestScore,        Streak,
        LastLaunchDay,    LastTimePlay,  Persistent,  GdprConsent,             GdprFirst,
        LocationPermissionAsked,         CohortDate,  CohortId,                DownloadUrl,
        DownloadVersion,
    };
    std::set<std::string_view> seen;
    for (std::string_view key : preferenceKeys) {
        EXPECT_TRUE(seen.insert(key).second) << key;
    }

    namespace ok = ObscuredKeys;
    const std::string_view obscuredKeys[] = {
        ok::Coins,       ok::NextVideo,        ok::PlayingFirstTime, ok::EnemyCharlie, ok::HospitalLevel,
        ok::ModeEndless, ok::ModeTrickOrTreat, ok::ModeDoubleEnemy,  ok::Dog,          ok::Forest,
    };
    // The two groups are checked apart, so a name used once in each of them would pass.
    seen.clear();
    for (std::string_view key : obscuredKeys) {
        EXPECT_TRUE(seen.insert(key).second) << key;
    }
}

TEST(ObscuredKeys, BoughtProductsMapToTheirOwnershipKey) {
    struct Case {
        std::string_view productId;
        std::optional<std::string_view> expected;
    };
    // Ids match exactly, including case and prefix: "nightglass.hospital" is known but "hospital"
    // is not, and "Charlie" differs from "charlie". Coins has a key but is no product, so "coins"
    // gives nothing.
    const Case cases[] = {
        {"charlie", ObscuredKeys::EnemyCharlie},
        {"nightglass.hospital", ObscuredKeys::HospitalLevel},
        {"endless", ObscuredKeys::ModeEndless},
        {"trickortreat", ObscuredKeys::ModeTrickOrTreat},
        {"doubleenemy", ObscuredKeys::ModeDoubleEnemy},
        {"dog", ObscuredKeys::Dog},
        {"hospital", std::nullopt},
        {"Charlie", std::nullopt},
        {"", std::nullopt},
        {"coins", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ObscuredKeys::KeyForProduct(c.productId), c.expected) << '"' << c.productId << '"';
    }
}

} // namespace
} // namespace ng
