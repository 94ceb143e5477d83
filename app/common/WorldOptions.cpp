#include "app/common/WorldOptions.h"

#include "engine/platform/Reachability.h"

namespace ng {

const char* WorldUsage() {
    return "  --today YYYY-MM-DD   play on that day (the clock stands at its local noon)\n"
           "  --clock TIME         play at that local time, YYYY-MM-DDTHH:MM[:SS] (a Z at the end: UTC)\n"
           "  --offline, --online  the internet is out of reach, or reachable, whatever the machine says\n";
}

bool ParseWorldOption(const std::vector<std::string>& args, size_t& i, WorldOptions& options, std::string& error) {
    const std::string& arg = args[i];
    if (arg == "--offline" || arg == "--online") {
        options.online = arg == "--online";
        return true;
    }
    if (arg != "--today" && arg != "--clock") return false;
    if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return true;
    }
    const std::string& text = args[++i];
    if (arg == "--today") {
        options.today = CivilDate::FromIso(text);
        if (!options.today) error = "--today needs a date as YYYY-MM-DD, not \"" + text + "\"";
        return true;
    }
    options.clock = GameClock::ParseClockSetting(text);
    if (!options.clock) error = "--clock needs a time as YYYY-MM-DDTHH:MM[:SS], not \"" + text + "\"";
    return true;
}

void ApplyWorldOptions(const WorldOptions& options) {
    if (options.clock) {
        GameClock::Set(*options.clock);
    } else if (options.today) {
        GameClock::SetToday(*options.today);
    }
    if (options.online) Reachability::SetOverride(*options.online);
}

} // namespace ng
