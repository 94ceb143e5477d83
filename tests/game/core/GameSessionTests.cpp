/*
 * Checks the session state kept in static members and its link to the stored preferences. Options
 * are read from the store on first use and then cached, while the play counter is loaded by
 * LoadAtAppStart(). Since the statics outlive a test, each one starts and ends with Reset(), and
 * calling it in the middle imitates a new process that finds the old store. The last tests cover
 * PlayerPrefz, a wrapper of which only the bool read reaches the store.
 */
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "game/core/GameSession.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// The folder is a member, so it is in place before SetUp and is removed after TearDown.
class GameSessionTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    // Asks for the current storage on each call and keeps no reference to it.
    PreferenceStore& prefs() { return Storage::Current().Preferences(); }
    void SetUp() override { GameSession::Reset(); }
    void TearDown() override { GameSession::Reset(); }
};

TEST_F(GameSessionTest, AFreshInstallSeesTheDefaults) {
    EXPECT_EQ(GameSession::mode, Mode::STANDARD);
    EXPECT_EQ(GameSession::difficulty, Difficulty::Normal);
    EXPECT_EQ(GameSession::enemy, Enemy::Daruro);
    EXPECT_EQ(GameSession::level, Level::Mansion);
    EXPECT_EQ(GameSession::pumpkinCounter, 1);
    // Has to stay above the MusicVolume() call, which fills this cache.
    EXPECT_FALSE(GameSession::musicVolume.has_value()) << "cached options stay empty until first use";
    EXPECT_FLOAT_EQ(GameSession::Sensitivity(), 5.0f);
    EXPECT_FLOAT_EQ(GameSession::MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(GameSession::Brightness(), 0.5f);
    EXPECT_TRUE(GameSession::SocialAutoConnect());
    EXPECT_EQ(GameSession::CurrentDay(), 0);
    EXPECT_FALSE(GameSession::tutorialFinished());
    EXPECT_FALSE(GameSession::dynamicJoystickEnabled());
    EXPECT_FALSE(GameSession::ownsCharlie.has_value());
    EXPECT_EQ(Storage::Current().Obscured().GetInt(ObscuredKeys::Coins, ObscuredKeys::CoinsDefault), 0);
    // Comes last, after Sensitivity() has been read, because that read is the one that could have
    // stored its default.
    EXPECT_FALSE(prefs().HasKey(PreferenceKeys::Sensitivity)) << "reading never writes a default";
}

TEST_F(GameSessionTest, APlayCounterOutOfRangeIsClampedOnReadAndStoredBack) {
    prefs().SetInt(PreferenceKeys::PlayCounter, -3);
    LogCapture log;
    GameSession::LoadAtAppStart();
    EXPECT_EQ(GameSession::playCounter, 0);
    // The fallback 99 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs().GetInt(PreferenceKeys::PlayCounter, 99), 0) << "mended, so it is reported once";
    EXPECT_EQ(log.Count("\"PLAY_COUNTER\" holds -3, outside 0..2147483647; using 0"), 1) << log.Text();
}

TEST_F(GameSessionTest, CachedOptionsLoadOnceAndThenKeepTheirValue) {
    prefs().SetFloat(PreferenceKeys::MusicVolume, 0.25f);
    EXPECT_FLOAT_EQ(GameSession::MusicVolume(), 0.25f);
    // Changes the store behind the cache's back. A second read from the store would return 0.75.
    prefs().SetFloat(PreferenceKeys::MusicVolume, 0.75f);
    EXPECT_FLOAT_EQ(GameSession::MusicVolume(), 0.25f) << "later reads take the cached value";
}

TEST_F(GameSessionTest, AccessorsWriteThePreferenceAndTheCacheTogether) {
    GameSession::SetTutorialFinished(true);
    GameSession::SetDynamicJoystickEnabled(true);
    // The fallback -1 is never written, so 1 proves that the setter stored the value.
    EXPECT_EQ(prefs().GetInt(PreferenceKeys::TutorialFinished, -1), 1);
    EXPECT_EQ(prefs().GetInt(PreferenceKeys::DynamicJoystickEnabled, -1), 1);
    // Empties the caches, so the two reads below have to come from the store.
    GameSession::Reset(); // as a new process would start
    EXPECT_TRUE(GameSession::tutorialFinished());
    EXPECT_TRUE(GameSession::dynamicJoystickEnabled());
}

TEST_F(GameSessionTest, PlayCounterComesFromThePreferencesAtAppStart) {
    prefs().SetInt(PreferenceKeys::PlayCounter, 41);
    GameSession::LoadAtAppStart();
    EXPECT_EQ(GameSession::playCounter, 41);
}

TEST_F(GameSessionTest, BoolWrapperReadsOnlyAStoredOneAsTrue) {
    struct Case {
        int stored;
        bool expected;
    };
    // The default passed below is true, so the false for 0, 2 and -1 comes from the stored number
    // and not from the default. The default counts only once the key is deleted.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        prefs().SetInt("TUTORIAL_FINISHED", c.stored);
        EXPECT_EQ(PlayerPrefz::GetBool("TUTORIAL_FINISHED", true), c.expected) << "stored " << c.stored;
    }
    prefs().DeleteKey("TUTORIAL_FINISHED");
    EXPECT_TRUE(PlayerPrefz::GetBool("TUTORIAL_FINISHED", true));
    EXPECT_FALSE(PlayerPrefz::GetBool("TUTORIAL_FINISHED", false));
}

TEST_F(GameSessionTest, TheWrappersOtherOperationsAreInert) {
    prefs().SetInt("PLAY_COUNTER", 3);
    PlayerPrefz::SetInt("PLAY_COUNTER", 9);
    PlayerPrefz::DeleteKey("PLAY_COUNTER");
    PlayerPrefz::DeleteAll();
    // Returns the fallback 7, neither the stored 3 nor the 9 passed to SetInt. HasKey likewise
    // says true for a key that was never stored.
    EXPECT_EQ(PlayerPrefz::GetInt("PLAY_COUNTER", 7), 7);
    EXPECT_EQ(PlayerPrefz::GetFloat("sensitivity", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefz::GetString("theurl", "x"), "x");
    EXPECT_TRUE(PlayerPrefz::HasKey("never stored"));
    // A working SetInt would leave 9 here, and a working delete would give the fallback 0.
    EXPECT_EQ(prefs().GetInt("PLAY_COUNTER", 0), 3) << "the store itself is untouched";
}

} // namespace
