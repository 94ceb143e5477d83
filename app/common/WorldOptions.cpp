/*
 * Turns command-line options into a WorldOptions, and later puts that into force. Parsing only
 * fills in the struct; the clock and the reachability change when ApplyWorldOptions runs.
 */
#include "app/common/WorldOptions.h"

#include "engine/platform/Reachability.h"

namespace ng {

const char* WorldUsage() {
    return "  --today YYYY-MM-DD   play on that day (the clock stands at its local noon)\n"
           "  --clock TIME         play at that local time, YYYY-MM-DDTHH:MM[:SS] (a Z at the end: UTC)\n"
           "  --offline, --online  the internet is out of reach, or reachable, whatever the machine says\n";
}

bool ParseWorldOption(CommandLine& line, WorldOptions& options) {
    if (line.Is("--offline") || line.Is("--online")) {
        options.online = line.Is("--online");
        return true;
    }
    const bool today = line.Is("--today");
    if (!today && !line.Is("--clock")) return false;
    const std::string* text = line.Value();
    // Still true without a value: the option belongs here, and false would send the caller on
    // through its own names to Unknown.
    if (!text) return true;
    if (today) {
        options.today = CivilDate::FromIso(*text);
        if (!options.today) line.Refuse("a date as YYYY-MM-DD", *text);
        return true;
    }
    options.clock = GameClock::ParseClockSetting(*text);
    if (!options.clock) line.Refuse("a time as YYYY-MM-DDTHH:MM[:SS]", *text);
    return true;
}

void ApplyWorldOptions(const WorldOptions& options) {
    // The instant wins over the day when both were given, whichever came first on the command
    // line.
    if (options.clock) {
        GameClock::Set(*options.clock);
    } else if (options.today) {
        GameClock::SetToday(*options.today);
    }
    if (options.online) Reachability::SetOverride(*options.online);
}

} // namespace ng
