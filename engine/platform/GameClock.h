#pragma once
// The one clock the game's date rules read (streaks, the first win of the day, video
// cool-downs). It follows the system clock unless a test or the simulator stops it at an
// instant of its choosing, so day changes can be played through without waiting for them.
// Local dates follow the process's time zone (TZ).

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace ng {

// A local calendar date.
struct CivilDate {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31

    int DayOfYear() const;               // 1..366
    CivilDate AddDays(int days) const;   // across months and years
    std::string ToIso() const;           // "2027-01-05"
    // Strict YYYY-MM-DD naming a real date (years 0001..9999); anything else is refused.
    static std::optional<CivilDate> FromIso(std::string_view text);

    auto operator<=>(const CivilDate&) const = default;
};

class GameClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();  // the system clock, or the set instant
    static CivilDate Today(); // the local date of Now()

    static void Set(TimePoint instant);  // a stopped clock at this instant
    // A stopped clock at local noon of that date: noon is clear of every daylight-saving
    // jump, so the date cannot slip by one. A date the clock cannot hold is logged and ignored.
    static void SetToday(CivilDate date);
    static void Advance(std::chrono::seconds by); // moves a set clock on (no effect on the system clock)
    static void UseSystemClock();
    static bool IsSet();

    // Whole seconds: "2027-01-05T10:00:00Z".
    static std::string ToIsoUtc(TimePoint instant);
    // Exactly what ToIsoUtc writes; nothing else.
    static std::optional<TimePoint> FromIsoUtc(std::string_view text);
    // The --clock option: "2027-01-05T10:00" or "2027-01-05T10:00:30" as local time, or
    // either with a trailing Z as UTC.
    static std::optional<TimePoint> ParseClockSetting(std::string_view text);
};

} // namespace ng
