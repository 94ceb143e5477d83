/*
 * Checks calendar arithmetic and the settable game clock against fixed dates and instants.
 * CivilDate is tested as a plain value, but GameClock is process-wide state, so its tests use a
 * fixture that returns it to the system clock. The set instant is absolute; the time zone only
 * decides how Today, SetToday and settings without a Z relate to it, which is why those tests pin
 * the zone with ScopedTimeZone. Each text form is tried with good input and with near misses that
 * its parser has to refuse.
 */
#include "engine/platform/GameClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace ng {
namespace {

using namespace std::chrono_literals;

// Every test leaves the clock as it found it: running on the system clock.
class GameClockTest : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT ends the test early, so a set clock cannot leak into the next
    // test.
    void TearDown() override { GameClock::UseSystemClock(); }
};

// Pins the process's time zone for one test and puts the old one back, so local-time
// answers do not depend on the machine the tests run on.
class ScopedTimeZone {
public:
    // The old value is copied into a string before setenv, which may invalidate the pointer that
    // getenv returned. tzset then makes the C library take up the new zone. Instances must nest,
    // since each puts back what it found.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        // An unset TZ is restored by unsetting it. Setting it to "" instead would select UTC on
        // Linux rather than the machine's own zone.
        if (previous) setenv("TZ", previous->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // A copy would restore the old zone a second time, possibly while another zone is meant to be
    // pinned.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous;
};

TEST(CivilDateTest, DayOfYearCountsLeapDays) {
    struct Case {
        CivilDate date;
        int dayOfYear;
    };
    // March 1 is day 31 + 28 + 1 = 60 in 2027 and day 61 in the leap year 2028. Century years are
    // leap only when divisible by 400, so 2000 has 366 days while 1900 and 2100 have 365.
    const Case cases[] = {
        {{2027, 1, 1}, 1},    {{2027, 2, 28}, 59},  {{2027, 3, 1}, 60},   {{2027, 12, 31}, 365},
        {{2028, 2, 29}, 60},  {{2028, 3, 1}, 61},   {{2028, 12, 31}, 366}, {{2000, 12, 31}, 366},
        {{1900, 12, 31}, 365}, {{2100, 3, 1}, 60},
    };
    for (const Case& c : cases) EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.date.ToIso();
}

TEST(CivilDateTest, AddDaysCrossesMonthsYearsAndLeapDays) {
    struct Case {
        CivilDate from;
        int days;
        CivilDate to;
    };
    // Ten years back from 2027-01-05 is 3652 days, because 2020 and 2024 are leap years, so going
    // back 3650 days lands two days later, on 2017-01-07.
    const Case cases[] = {
        {{2026, 12, 31}, 1, {2027, 1, 1}},   {{2027, 1, 1}, -1, {2026, 12, 31}}, {{2028, 2, 28}, 1, {2028, 2, 29}},
        {{2027, 2, 28}, 1, {2027, 3, 1}},    {{2028, 2, 29}, 365, {2029, 2, 28}}, {{2027, 1, 5}, 0, {2027, 1, 5}},
        {{1999, 12, 31}, 366, {2000, 12, 31}}, {{2027, 1, 5}, -3650, {2017, 1, 7}}, {{1970, 1, 1}, -1, {1969, 12, 31}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddDays(c.days), c.to) << c.from.ToIso() << " + " << c.days;
        // Runs each case backwards as well, so both signs are tested on every boundary in the
        // table.
        EXPECT_EQ(c.to.AddDays(-c.days), c.from) << c.to.ToIso() << " - " << c.days;
    }
}

TEST(CivilDateTest, DatesOrderByYearThenMonthThenDay) {
    // The extra parentheses keep the preprocessor from splitting the braced dates into separate
    // macro arguments at their commas.
    EXPECT_LT((CivilDate{2026, 12, 31}), (CivilDate{2027, 1, 1}));
    EXPECT_LT((CivilDate{2027, 1, 31}), (CivilDate{2027, 2, 1}));
    EXPECT_EQ((CivilDate{2027, 1, 5}), (CivilDate{2027, 1, 5}));
}

TEST(CivilDateTest, IsoTextRoundTripsAndRefusesAnythingElse) {
    // Years 1 and 9999 are the ends of the accepted range: the text has four digits for the year,
    // and 0000 is refused below.
    for (CivilDate date : {CivilDate{2027, 1, 5}, CivilDate{2028, 2, 29}, CivilDate{1, 1, 1}, CivilDate{9999, 12, 31}}) {
        auto back = CivilDate::FromIso(date.ToIso());
        ASSERT_TRUE(back) << date.ToIso();
        EXPECT_EQ(*back, date);
    }
    EXPECT_EQ((CivilDate{2027, 1, 5}).ToIso(), "2027-01-05");

    // Mixes days that do not exist, fields of the wrong width and stray characters. "2027-01-+5"
    // has the right length and would slip past a number parser that accepts a sign.
    for (const char* refused : {"2027-02-30", "2027-02-29", "2100-02-29", "2027-13-01", "2027-00-10", "2027-01-00",
                                "2027-04-31", "0000-01-01", "2027-1-5", "27-01-05", "2027-01-05T", " 2027-01-05",
                                "2027/01/05", "2027-01-+5", "garbage!!!", ""}) {
        EXPECT_FALSE(CivilDate::FromIso(refused)) << refused;
    }
}

TEST_F(GameClockTest, RunsOnTheSystemClockUntilSet) {
    EXPECT_FALSE(GameClock::IsSet());
    // Readings taken before and after enclose the clock's answer, so the check needs no tolerance.
    const auto before = std::chrono::system_clock::now();
    const auto now = GameClock::Now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::chrono::system_clock::now());
}

TEST_F(GameClockTest, ASetClockStandsStillAdvancesOnlyWhenToldAndCanBeReleased) {
    const auto instant = *GameClock::FromIsoUtc("2027-01-05T10:00:00Z");
    GameClock::Set(instant);
    EXPECT_TRUE(GameClock::IsSet());
    EXPECT_EQ(GameClock::Now(), instant);
    EXPECT_EQ(GameClock::Now(), instant) << "a set clock does not run";

    // 36 hours from 10:00 on the 5th is 22:00 on the 6th; the negative step after it shows that
    // the clock can also go back.
    GameClock::Advance(36h);
    EXPECT_EQ(GameClock::ToIsoUtc(GameClock::Now()), "2027-01-06T22:00:00Z");
    GameClock::Advance(-1h);
    EXPECT_EQ(GameClock::ToIsoUtc(GameClock::Now()), "2027-01-06T21:00:00Z");

    GameClock::UseSystemClock();
    EXPECT_FALSE(GameClock::IsSet());
    const auto released = GameClock::Now();
    GameClock::Advance(24h);
    EXPECT_FALSE(GameClock::IsSet()) << "advancing leaves the system clock alone";
    // Had Advance shifted the running clock, the difference would be about 24 hours; the one-hour
    // limit leaves room for a slow machine.
    EXPECT_LT(GameClock::Now() - released, 1h);
}

TEST_F(GameClockTest, TodayFollowsTheLocalZone) {
    // Late enough in the UTC day that a zone ahead of UTC is already on the next date. The clock
    // is set once, and the first two blocks change only the zone.
    const auto instant = *GameClock::FromIsoUtc("2027-01-05T23:30:00Z");
    GameClock::Set(instant);
    {
        ScopedTimeZone zone("UTC");
        EXPECT_EQ(GameClock::Today(), (CivilDate{2027, 1, 5}));
    }
    {
        // The sign in a TZ string is what must be added to local time to get UTC, so -9 lies
        // ahead: 23:30 UTC is 08:30 on the 6th.
        ScopedTimeZone zone("JST-9");  // nine hours ahead of UTC, no daylight saving
        EXPECT_EQ(GameClock::Today(), (CivilDate{2027, 1, 6}));
    }
    {
        ScopedTimeZone zone("EST5");  // five hours behind
        // 03:00 UTC is 22:00 the evening before in this zone, which takes the date back across the
        // year's end.
        GameClock::Set(*GameClock::FromIsoUtc("2027-01-01T03:00:00Z"));
        EXPECT_EQ(GameClock::Today(), (CivilDate{2026, 12, 31}));
    }
}

TEST_F(GameClockTest, SetTodayStopsAtLocalNoonAndDaysAdvanceFromThere) {
    ScopedTimeZone zone("EST5");
    GameClock::SetToday({2027, 12, 31});
    EXPECT_EQ(GameClock::Today(), (CivilDate{2027, 12, 31}));
    // Local noon, five hours behind UTC, is 17:00 UTC.
    EXPECT_EQ(GameClock::ToIsoUtc(GameClock::Now()), "2027-12-31T17:00:00Z");
    GameClock::Advance(24h);
    EXPECT_EQ(GameClock::Today(), (CivilDate{2028, 1, 1}));
    // From noon on January 1 this reaches 23:59, still the same day; the extra minute below lands
    // on midnight, which already belongs to January 2.
    GameClock::Advance(11h + 59min);
    EXPECT_EQ(GameClock::Today(), (CivilDate{2028, 1, 1}));
    GameClock::Advance(1min);
    EXPECT_EQ(GameClock::Today(), (CivilDate{2028, 1, 2}));
}

TEST_F(GameClockTest, UtcTextRoundTripsAndRefusesEverythingElse) {
    // 1969-12-31T23:59:59Z is one second before the epoch, so the conversion must round down to
    // the earlier day and not towards zero.
    for (const char* text : {"2027-01-05T10:00:00Z", "1970-01-01T00:00:00Z", "1969-12-31T23:59:59Z",
                             "2028-02-29T23:59:59Z", "2000-03-01T00:00:01Z"}) {
        auto instant = GameClock::FromIsoUtc(text);
        ASSERT_TRUE(instant) << text;
        EXPECT_EQ(GameClock::ToIsoUtc(*instant), text);
    }
    // One day and ten seconds: 86400 + 10. This checks the instant itself, which a round trip with
    // matching errors in both directions would not.
    EXPECT_EQ(GameClock::FromIsoUtc("1970-01-02T00:00:10Z")->time_since_epoch(), 86410s);
    EXPECT_EQ(GameClock::ToIsoUtc(*GameClock::FromIsoUtc("2027-01-05T10:00:00Z") + 999ms), "2027-01-05T10:00:00Z")
        << "fractions of a second are dropped, not rounded up";

    // Hour 24, second 60, offsets, fractions and a lower-case z are all refused. The last moment
    // of 9999 is a valid date, but a system_clock that counts nanoseconds in 64 bits, as in
    // libstdc++, ends in 2262.
    for (const char* refused : {"2027-01-05T10:00:00", "2027-01-05T10:00Z", "2027-01-05 10:00:00Z",
                                "2027-01-05T24:00:00Z", "2027-01-05T10:60:00Z", "2027-01-05T10:00:60Z",
                                "2027-02-30T10:00:00Z", "2027-01-05T10:00:00+01:00", "2027-01-05T10:00:00.5Z",
                                "2027-01-05T10:00:00z", "9999-12-31T23:59:59Z", "garbage", ""}) {
        EXPECT_FALSE(GameClock::FromIsoUtc(refused)) << refused;
    }
}

TEST_F(GameClockTest, ClockSettingsReadAsLocalTimeOrAsUtcWithZ) {
    struct Case {
        const char* setting;
        const char* utc;
    };
    {
        // In UTC the forms with and without Z give the same instant, so this block tests the
        // optional seconds; the next one tells local time from UTC.
        ScopedTimeZone zone("UTC");
        const Case cases[] = {
            {"2027-01-05T10:00", "2027-01-05T10:00:00Z"},
            {"2027-01-05T10:00:30", "2027-01-05T10:00:30Z"},
            {"2027-01-05T10:00Z", "2027-01-05T10:00:00Z"},
            {"2027-01-05T10:00:30Z", "2027-01-05T10:00:30Z"},
        };
        for (const Case& c : cases) {
            auto instant = GameClock::ParseClockSetting(c.setting);
            ASSERT_TRUE(instant) << c.setting;
            EXPECT_EQ(GameClock::ToIsoUtc(*instant), c.utc) << c.setting;
        }
    }
    {
        ScopedTimeZone zone("JST-9");
        // 10:00 local time, nine hours ahead, is 01:00 UTC. With the Z on the next line the zone
        // has no effect.
        EXPECT_EQ(GameClock::ToIsoUtc(*GameClock::ParseClockSetting("2027-01-05T10:00")), "2027-01-05T01:00:00Z");
        EXPECT_EQ(GameClock::ToIsoUtc(*GameClock::ParseClockSetting("2027-01-05T10:00Z")), "2027-01-05T10:00:00Z");
    }
    // These are wrong in form or range whatever the zone, so none is pinned here. A date without a
    // time is refused too, not read as midnight.
    for (const char* refused : {"2027-01-05", "2027-01-05T10", "2027-01-05T10:0", "2027-01-05T1:00", "2027-01-05T10:00:3",
                                "2027-01-05T25:00", "2027-02-30T10:00", "2027-01-05T10:00ZZ", "2027-01-05T10:00:30:00",
                                "Z", "tomorrow", ""}) {
        EXPECT_FALSE(GameClock::ParseClockSetting(refused)) << refused;
    }
}

} // namespace
} // namespace ng
