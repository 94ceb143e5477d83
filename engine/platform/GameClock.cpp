/*
 * Keeps one process-wide clock that either follows the system or stands at a set instant, and
 * converts instants to and from calendar dates and ISO text. The clock's methods share one
 * mutex-guarded state. Text is parsed in stages: digits to range-checked fields, fields to seconds
 * since 1970, seconds to a time point, with an empty optional passed up when a stage refuses. UTC
 * conversions use the day arithmetic here, while local ones go through the C library and depend on
 * the time zone.
 */
#include "engine/platform/GameClock.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace ng {
namespace {

using Seconds = std::chrono::seconds;

// An empty setInstant means the system clock is followed. The mutex is not recursive, so Today and
// SetToday call Now and Set without holding it.
struct ClockState {
    std::mutex mutex;
    std::optional<GameClock::TimePoint> setInstant;
};

// Built on first use, so code running during static initialisation can already read the clock.
ClockState& State() {
    static ClockState state;
    return state;
}

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must be 1 to 12 before this is called; FromIso checks that
// first.
int DaysInMonth(int64_t year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// Days since 1970-01-01 in the proleptic Gregorian calendar, counted in 400-year eras so
// the arithmetic never depends on the C library's time_t range.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are made to start in March, which puts the leap day last: January 2027 counts as month
    // 10 of 2026.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1 as its year 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // The fraction gives the days before each month counted from March: 0, 31, 61, 92 for March to
    // June.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int64_t year;
    int month, day;
};

// Undoes DaysFromCivil, with the same March-based years and eras.
Civil CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. For the last day of an era, 146096 - 100 + 4
    // - 1 = 145999 gives year 399; the plain division would give 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    // Shifted months 10 and 11 are January and February, which belong to the next calendar year.
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// Reads exactly `count` decimal digits; signs, spaces and short fields are refused.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

struct ClockFields {
    CivilDate date;
    int hour = 0, minute = 0, second = 0;
};

// "YYYY-MM-DDTHH:MM" with ":SS" when `withSeconds`; the whole of `text`, nothing around it.
std::optional<ClockFields> ParseFields(std::string_view text, bool withSeconds) {
    const size_t expected = withSeconds ? 19 : 16;
    // The length is tested first, so the fixed positions read here and below are in range.
    if (text.size() != expected || text[10] != 'T' || text[13] != ':') return std::nullopt;
    if (withSeconds && text[16] != ':') return std::nullopt;
    auto date = CivilDate::FromIso(text.substr(0, 10));
    auto hour = Digits(text, 11, 2);
    auto minute = Digits(text, 14, 2);
    auto second = withSeconds ? Digits(text, 17, 2) : std::optional<int>(0);
    if (!date || !hour || !minute || !second) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return ClockFields{*date, *hour, *minute, *second};
}

// The system clock's time point cannot hold every date a CivilDate can (nanosecond ticks
// reach only a few centuries either side of 1970).
std::optional<GameClock::TimePoint> FromEpochSeconds(int64_t seconds) {
    constexpr int64_t Highest = std::chrono::duration_cast<Seconds>(GameClock::TimePoint::duration::max()).count();
    constexpr int64_t Lowest = std::chrono::duration_cast<Seconds>(GameClock::TimePoint::duration::min()).count();
    // Both limits are cut to whole seconds and excluded, so the conversion to finer ticks cannot
    // overflow.
    if (seconds >= Highest || seconds <= Lowest) return std::nullopt;
    return GameClock::TimePoint(std::chrono::duration_cast<GameClock::TimePoint::duration>(Seconds(seconds)));
}

std::optional<GameClock::TimePoint> FromUtcFields(const ClockFields& fields) {
    const int64_t days = DaysFromCivil(fields.date.year, fields.date.month, fields.date.day);
    // For 2027-01-05T10:00:00 this is 20823 * 86400 + 36000 = 1799143200.
    return FromEpochSeconds(days * 86400 + fields.hour * 3600 + fields.minute * 60 + fields.second);
}

std::optional<GameClock::TimePoint> FromLocalFields(const ClockFields& fields) {
    std::tm parts{};
    parts.tm_year = fields.date.year - 1900;
    parts.tm_mon = fields.date.month - 1;
    parts.tm_mday = fields.date.day;
    parts.tm_hour = fields.hour;
    parts.tm_min = fields.minute;
    parts.tm_sec = fields.second;
    parts.tm_isdst = -1;  // let the zone's rules decide
    // -1 is both a failure and a real second, so success is told by mktime filling in the weekday.
    parts.tm_wday = -1;
    const std::time_t seconds = std::mktime(&parts);
    if (parts.tm_wday < 0) return std::nullopt;
    return FromEpochSeconds(static_cast<int64_t>(seconds));
}

int64_t EpochSeconds(GameClock::TimePoint instant) {
    // Rounds down rather than toward zero, so half a second before 1970 is second -1, not 0.
    return std::chrono::floor<Seconds>(instant.time_since_epoch()).count();
}

} // namespace

int CivilDate::DayOfYear() const {
    // 1 March is day 60, or 61 in a leap year.
    return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

CivilDate CivilDate::AddDays(int days) const {
    // Going through a day count means month ends, leap days and negative steps need no cases of
    // their own.
    const Civil moved = CivilFromDays(DaysFromCivil(year, month, day) + days);
    return {static_cast<int>(moved.year), moved.month, moved.day};
}

std::string CivilDate::ToIso() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<CivilDate> CivilDate::FromIso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto year = Digits(text, 0, 4);
    auto month = Digits(text, 5, 2);
    auto day = Digits(text, 8, 2);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return CivilDate{*year, *month, *day};
}

GameClock::TimePoint GameClock::Now() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.setInstant ? *state.setInstant : std::chrono::system_clock::now();
}

CivilDate GameClock::Today() {
    const std::time_t seconds = static_cast<std::time_t>(EpochSeconds(Now()));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

void GameClock::Set(TimePoint instant) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.setInstant = instant;
}

void GameClock::SetToday(CivilDate date) {
    auto noon = FromLocalFields({date, 12, 0, 0});
    if (!noon) {
        Log::Warning("clock: cannot set the date " + date.ToIso() + "; the clock is unchanged");
        return;
    }
    Set(*noon);
}

void GameClock::Advance(std::chrono::seconds by) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    // Checked and moved under one lock, so two threads advancing the clock both count.
    if (state.setInstant) *state.setInstant += by;
}

void GameClock::UseSystemClock() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.setInstant.reset();
}

bool GameClock::IsSet() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.setInstant.has_value();
}

std::string GameClock::ToIsoUtc(TimePoint instant) {
    const int64_t seconds = EpochSeconds(instant);
    // Rounds down for instants before 1970: second -1 gives day -1 and 86399 seconds into it, so
    // 1969-12-31T23:59:59Z.
    const int64_t days = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
    const int64_t ofDay = seconds - days * 86400;
    const Civil date = CivilFromDays(days);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02lld:%02lld:%02lldZ", static_cast<long long>(date.year),
                  date.month, date.day, static_cast<long long>(ofDay / 3600), static_cast<long long>(ofDay / 60 % 60),
                  static_cast<long long>(ofDay % 60));
    return text;
}

std::optional<GameClock::TimePoint> GameClock::FromIsoUtc(std::string_view text) {
    if (text.size() != 20 || text.back() != 'Z') return std::nullopt;
    auto fields = ParseFields(text.substr(0, 19), true);
    if (!fields) return std::nullopt;
    return FromUtcFields(*fields);
}

std::optional<GameClock::TimePoint> GameClock::ParseClockSetting(std::string_view text) {
    const bool utc = !text.empty() && text.back() == 'Z';
    if (utc) text.remove_suffix(1);
    // With the Z gone, 19 characters mean seconds are present; another length is tried as the
    // 16-character form, which refuses what does not fit.
    auto fields = ParseFields(text, text.size() == 19);
    if (!fields) return std::nullopt;
    return utc ? FromUtcFields(*fields) : FromLocalFields(*fields);
}

} // namespace ng
