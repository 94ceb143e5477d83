#pragma once
// The day of the last streak reward as it is stored under "LAST_TIME_PLAY". It is written
// as an ISO date ("2027-01-05"), the same whatever the device's region says. Older builds
// wrote the device's short date, so those forms are still read: the US "1/5/2027"
// (month first) and the dotted "5.1.2027" (day first).

#include "engine/platform/GameClock.h"

#include <optional>
#include <string>
#include <string_view>

namespace ng {

class LastPlayDate {
public:
    static std::string Format(const CivilDate& date) { return date.ToIso(); }
    // Nothing for a text that names no real date in one of the forms above.
    static std::optional<CivilDate> Parse(std::string_view text);
};

} // namespace ng
