// The daily streak as the menu pays it: one visit a day, consecutive days counted, the
// seventh paying the weekly bonus, missed days starting again; older builds' stored
// forms read back; nothing paid or lost offline; the menu icon blinking until seen.

#include "MenuTestScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/StreakManager.h"
#include "game/progress/TimeCheating.h"

using namespace ng;

namespace {

// Opens the menu on chosen days and checks what a visit pays, what it stores and what the widgets
// show. VisitOn does the work for the tests: it sets the clock, builds a small menu around a new
// StreakManager and returns the change in the coin balance. The stored preferences and the balance
// carry over between visits, so a streak is either grown by visiting in day order or staged by
// writing the two stored keys first.
class StreakManagerTest : public test::MenuTestScene {
protected:
    // VisitOn sets these and replaces them at each visit, so a test has to make a visit before
    // reading them; until then they are null.
    StreakManager* streak = nullptr;
    Text *windowCounter = nullptr, *menuCounter = nullptr, *reward = nullptr;
    Image* icon = nullptr;
    GameObject *window = nullptr, *success = nullptr, *fail = nullptr;

    // One visit of the menu on `day`; returns the coins it paid.
    int32_t VisitOn(CivilDate day) {
        GameClock::SetToday(day);
        // Taken before the menu opens, because opening it is what pays: with 100 coins before and
        // 150 after, the visit returns 50.
        const int32_t before = CoinBalance::Load();
        Open([this](Scene& menu) {
            menu.CreateGameObject("TimeCheating")->AddComponent<TimeCheating>();
            menu.CreateGameObject("CoinsManager")->AddComponent<CoinsManager>();
            streak = menu.CreateGameObject("StreakManager")->AddComponent<StreakManager>();
            auto text = [&](const char* name) { return menu.CreateGameObject(name)->AddComponent<Text>(); };
            windowCounter = text("WindowCounter");
            menuCounter = text("MenuCounter");
            reward = text("Reward");
            icon = menu.CreateGameObject("Icon")->AddComponent<Image>();
            window = menu.CreateGameObject("StreakWindow");
            window->SetActive(false);
            success = menu.CreateGameObject("Success");
            fail = menu.CreateGameObject("Fail");
            // The tests read their results from these same widgets, so each one has to be wired up
            // before the manager writes to it.
            streak->streakCounterLabel = Handle<Text>(windowCounter);
            streak->streakCounterLabelInMenu = Handle<Text>(menuCounter);
            streak->rewardLabel = Handle<Text>(reward);
            streak->streakMenuIconImage = Handle<Image>(icon);
            streak->streakWindow = Handle<GameObject>(window);
            streak->labelSuccess = Handle<GameObject>(success);
            streak->labelFail = Handle<GameObject>(fail);
        });
        return CoinBalance::Load() - before;
    }
    // A missing key reads as 0, the same as a stored streak of none.
    static int StoredStreak() { return Preferences().GetInt("STREAK", 0); }
    static std::string StoredDay() { return Preferences().GetString("LAST_TIME_PLAY"); }
    // Stages an earlier visit without making one: a count of 3 stored with yesterday's date should
    // become 4 at the next visit.
    static void Store(int count, std::string_view lastDay) {
        Preferences().SetInt("STREAK", count);
        Preferences().SetString("LAST_TIME_PLAY", lastDay);
    }
};

TEST_F(StreakManagerTest, TheFirstLaunchPaysTheDailyRewardAndStartsAtOne) {
    GameSession::showIntro = true;
    EXPECT_EQ(VisitOn(FirstDay), 50);
    EXPECT_EQ(StoredStreak(), 1);
    EXPECT_EQ(StoredDay(), "2027-01-05");
    EXPECT_EQ(windowCounter->text, "1");
    EXPECT_EQ(menuCounter->text, "1");
    EXPECT_EQ(reward->text, "50");
    EXPECT_TRUE(streak->isBlinking);
    EXPECT_TRUE(success->activeSelf());
    EXPECT_FALSE(fail->activeSelf());
    EXPECT_FALSE(GameSession::showIntro) << "the streak screen clears the intro flag";
    // Asserted rather than expected, because the next line indexes the first entry and an empty
    // list has none.
    ASSERT_EQ(Params("Streak").size(), 1u);
    EXPECT_EQ(Params("Streak")[0]["Streak"], 1);
    EXPECT_EQ(Params("Coins")[0]["Earned"], 50);
}

TEST_F(StreakManagerTest, ASecondVisitOnTheSameDayPaysNothing) {
    VisitOn(FirstDay);
    EXPECT_EQ(VisitOn(FirstDay), 0);
    EXPECT_EQ(StoredStreak(), 1);
    // The label still shows the daily amount although this visit paid nothing.
    EXPECT_EQ(reward->text, "50");
    EXPECT_FALSE(streak->isBlinking);
    // This is the event of the first visit; the second one adds none.
    EXPECT_EQ(Params("Streak").size(), 1u);
}

TEST_F(StreakManagerTest, EverySeventhConsecutiveDayAddsTheWeeklyBonus) {
    for (int day = 1; day <= 14; ++day) {
        SCOPED_TRACE(day);
        const bool seventh = day % 7 == 0;
        // Day 1 is FirstDay itself, hence day - 1. Each pass builds on what the last one stored:
        // day 7 pays 50 + 300 = 350, day 8 is back to 50, and day 14 pays 350 again.
        EXPECT_EQ(VisitOn(FirstDay.AddDays(day - 1)), seventh ? 350 : 50);
        EXPECT_EQ(StoredStreak(), day);
        EXPECT_EQ(reward->text, seventh ? "300" : "50") << "the window shows the bonus";
        EXPECT_EQ(menuCounter->text, std::to_string(day));
    }
    // Twelve plain days and two bonus days make 600 + 700 = 1300, counted from an empty balance.
    EXPECT_EQ(CoinBalance::Load(), 12 * 50 + 2 * 350);
}

struct AnotherDayCase {
    const char* what;
    int lastPaidOffset; // days from today
};

TEST_F(StreakManagerTest, AnyOtherDayStartsTheStreakAgain) {
    const AnotherDayCase cases[] = {
        {"a day skipped", -2},
        {"a month away", -31},
        {"the clock set back before the last paid day", +3},
    };
    for (const AnotherDayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A streak of 5 keeps the outcomes apart: going on would give 6, starting again gives 1.
        // With today at 5 January, the offsets stand for 3 January, 5 December and 8 January.
        Store(5, FirstDay.AddDays(c.lastPaidOffset).ToIso());
        EXPECT_EQ(VisitOn(FirstDay), 50);
        EXPECT_EQ(StoredStreak(), 1);
        EXPECT_EQ(StoredDay(), "2027-01-05");
        EXPECT_TRUE(streak->isBlinking);
    }
}

struct LegacyDayCase {
    const char* what;
    int streak;
    int lastLaunchDay; // day of the year
    int paid;
    int streakAfter;
    // Whether the older key is still stored after the visit. It is removed once its day has been
    // taken over, and stays when there was no streak to continue.
    bool keyLeft;
};

TEST_F(StreakManagerTest, TheOlderBuildsDayOfTheYearIsTakenOver) {
    const int today = FirstDay.DayOfYear(); // the fifth
    // Today is day 5 of the year, so today - 1 is day 4 and a streak of 4 goes on to 5. From 6 it
    // reaches 7, which adds the bonus: 350. Day 200 is not yesterday, so the count restarts at 1.
    const LegacyDayCase cases[] = {
        {"launched yesterday", 4, today - 1, 50, 5, false},
        {"launched today", 4, today, 0, 4, false},
        {"launched long ago", 4, 200, 50, 1, false},
        {"the sixth of a streak of six", 6, today - 1, 350, 7, false},
        {"no streak yet: a first launch", 0, today - 1, 50, 1, true},
        {"a day past any year", 4, INT32_MAX, 50, 1, false}, // read as the year's last, not overflowing to the day before
    };
    for (const LegacyDayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's visit wrote today's date here. Without the delete, the older key
        // would not be the only record of the last launch.
        Preferences().DeleteKey("LAST_TIME_PLAY");
        Preferences().SetInt("STREAK", c.streak);
        Preferences().SetInt("LAST_LAUNCH_DAY", c.lastLaunchDay);
        EXPECT_EQ(VisitOn(FirstDay), c.paid);
        EXPECT_EQ(StoredStreak(), c.streakAfter);
        EXPECT_EQ(StoredDay(), "2027-01-05");
        EXPECT_EQ(Preferences().HasKey("LAST_LAUNCH_DAY"), c.keyLeft);
        Preferences().DeleteKey("LAST_LAUNCH_DAY");
    }
}

// A stored streak out of its range is clamped with one log line; at the top it stays there.
TEST_F(StreakManagerTest, AStreakOutOfRangeIsClampedAndSaturates) {
    struct Case {
        const char* what;
        int stored;
        int streakAfter;
        bool logged;
    };
    // The stored -7 ends at 1, as a streak of 0 would after one more day. INT32_MAX is within
    // range, so nothing is logged, but adding one to it would overflow, so it has to stay put.
    const Case cases[] = {
        {"below zero", -7, 1, true},
        {"at the top", INT32_MAX, INT32_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The day before the visit, so that the manager tries to count one more on top of the
        // stored value.
        Store(c.stored, "2027-01-04");
        // Made anew for each case, so a line logged in one case cannot satisfy the next.
        LogCapture log;
        VisitOn(FirstDay);
        EXPECT_EQ(StoredStreak(), c.streakAfter);
        EXPECT_EQ(log.Contains("\"STREAK\" holds " + std::to_string(c.stored)), c.logged) << log.Text();
    }
}

struct StoredTextCase {
    const char* text;
    int paid;
    int streakAfter;
    bool reported;
};

TEST_F(StreakManagerTest, StoredDatesAreReadInEveryFormTheGameWrote) {
    // The expected streak tells how the text was read: 4 means yesterday, 3 with nothing paid
    // means today, and 1 means another day or no readable date. The last two pay alike, and only
    // the log tells them apart: 1/3/2027 is a valid date and is not reported.
    const StoredTextCase cases[] = {
        {"2027-01-04", 50, 4, false},     // ISO, as written now
        {"1/4/2027", 50, 4, false},       // the US short date of older builds
        {"01/04/2027", 50, 4, false},
        {"4.1.2027", 50, 4, false},       // a dotted, day-first short date
        {"1/5/2027", 0, 3, false},        // today
        {"1/3/2027", 50, 1, false},       // the day before yesterday
        {"Tuesday, January 4", 50, 1, true},
        {"2/30/2027", 50, 1, true},       // no such day
        {"2027-1-4", 50, 1, true},
        {"1/4/2027 10:00", 50, 1, true},
    };
    for (const StoredTextCase& c : cases) {
        SCOPED_TRACE(c.text);
        Store(3, c.text);
        LogCapture log;
        EXPECT_EQ(VisitOn(FirstDay), c.paid);
        EXPECT_EQ(StoredStreak(), c.streakAfter);
        EXPECT_EQ(StoredDay(), "2027-01-05") << "written back in the fixed form";
        const std::string line = std::string("LAST_TIME_PLAY holds \"") + c.text + "\"";
        // An exact count, so a line repeated within one visit fails too.
        EXPECT_EQ(log.Count(line), c.reported ? 1 : 0) << log.Text();
    }
}

TEST_F(StreakManagerTest, OfflineNothingIsPaidAndTheStreakWaits) {
    Store(3, FirstDay.AddDays(-1).ToIso());
    Application::SetInternetReachable(false);
    EXPECT_EQ(VisitOn(FirstDay), 0);
    EXPECT_TRUE(fail->activeSelf());
    EXPECT_FALSE(success->activeSelf());
    EXPECT_EQ(menuCounter->text, "3");
    EXPECT_EQ(StoredStreak(), 3);
    // With yesterday still stored, the online visit below counts as the next day and goes from 3
    // to 4. Had today been written here, that visit would have paid nothing.
    EXPECT_EQ(StoredDay(), "2027-01-04");
    EXPECT_TRUE(Events("Streak").empty());

    Application::SetInternetReachable(true);
    EXPECT_EQ(VisitOn(FirstDay), 50) << "back online the same day, the streak goes on";
    EXPECT_EQ(StoredStreak(), 4);
    EXPECT_TRUE(success->activeSelf());
    EXPECT_FALSE(fail->activeSelf());
}

TEST_F(StreakManagerTest, TheIconBlinksUntilTheWindowIsClosed) {
    VisitOn(FirstDay);
    ASSERT_TRUE(streak->isBlinking);
    EXPECT_TRUE(icon->enabled());
    // The three runs sample the blink at 0.6, 1.15 and 1.7 seconds and find it off, on and off.
    // That fits a switch about every half second, at 0.5, 1.0 and 1.5, with each sample clear of a
    // switch.
    Run(0.6);
    EXPECT_FALSE(icon->enabled());
    EXPECT_FALSE(menuCounter->enabled());
    Run(0.55);
    EXPECT_TRUE(icon->enabled());
    EXPECT_TRUE(menuCounter->enabled());
    Run(0.55);
    EXPECT_FALSE(icon->enabled());

    // The window is opened while the icon is in its off phase, so the checks after closing show
    // that the icon is brought back, not merely left as it was.
    streak->OpenWindow();
    EXPECT_TRUE(window->activeSelf());
    streak->CloseWindow();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(streak->isBlinking);
    // Long enough to expose a blink still going: at the same half-second beat the icon would come
    // on at 2.0, go off at 2.5 and still be off at 2.9.
    Run(1.2);
    EXPECT_TRUE(icon->enabled());
    EXPECT_TRUE(menuCounter->enabled());
}

} // namespace
