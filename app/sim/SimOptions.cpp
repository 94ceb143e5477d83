#include "sim/SimOptions.h"

#include "bot/Bot.h"
#include "sim/Flows.h"

#include <charconv>

namespace ng::sim {

namespace {

bool ParseNumber(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

template <typename T>
bool ParseWhole(const std::string& text, T& out) {
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), out);
    return status == std::errc() && end == text.data() + text.size();
}

template <typename E>
bool ParseName(const std::string& text, E& out) {
    const auto value = Parse<E>(text);
    if (value) out = *value;
    return value.has_value();
}

} // namespace

const std::string& SimUsage() {
    static const std::string usage = std::string("usage: nightglass-sim [options]\n"
           "  --level NAME         level to play (default Mansion)\n"
           "  --difficulty NAME    Casual, Easy, Normal, Hard or Nightmare (default Normal)\n"
           "  --enemy NAME         the monster (default Daruro)\n"
           "  --mode NAME          STANDARD, ENDLESS, HALLOWEEN or PIXEL (default STANDARD)\n"
           "  --seed N             random seed (default 1)\n"
           "  --frames N           frames to run at most\n"
           "  --max-seconds S      game seconds to run at most (default 120, or 1800 with a bot)\n"
           "  --step S             fixed frame time in seconds (default 1/60)\n"
           "  --no-walk            the player stands still instead of touring the level\n"
           "  --bot MODE           a bot plays the run: careful, reckless or idle\n"
           "  --revive CHOICE      what the bot does when offered a revive: watch or cancel (default watch)\n"
           "  --menu               open the menu (the daily streak is paid there) and report it\n"
           "  --buy PRODUCT        buy a product with coins in the menu's store and report the result\n"
           "  --flow NAME          walk the scene chain pressing its buttons: first-start (a new install:\n"
           "                       consent, introduction, a run, the ending, the results, the menu),\n"
           "                       menu-to-win or menu-to-over (the menu's Play to a won or lost run and\n"
           "                       back); exits 0 when the chain reached its end. Without --data-dir it\n"
           "                       starts from an empty data folder of its own\n"
           "  --menu-choice LIST   the run by the menu's rules, e.g. level=Mansion,enemy=Charlie,mode=STANDARD,\n"
           "                       difficulty=Hard (any of them); a locked or unknown choice exits 3\n"
           "  --validate NAME      check a level and exit (0 when it is sound)\n"
           "  --data-dir DIR       where preferences and logs are kept\n"
           "  --trace NAME         log the state changes of the named object\n"
           ) + WorldUsage() + "  --help, --version\n";
    return usage;
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string text;
        auto value = [&]() {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            text = args[++i];
            return true;
        };
        auto bad = [&](const char* what) {
            error = arg + " needs " + what + ", not \"" + text + "\"";
            return std::nullopt;
        };
        if (ParseWorldOption(args, i, options.world, error)) {
            if (!error.empty()) return std::nullopt;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--menu") {
            options.menu = true;
        } else if (arg == "--no-walk") {
            options.walk = false;
        } else if (arg == "--flow") {
            if (!value()) return std::nullopt;
            if (!FlowNamed(text)) return bad("first-start, menu-to-win or menu-to-over");
            options.flow = text;
        } else if (arg == "--menu-choice") {
            if (!value()) return std::nullopt;
            options.menuChoice = text;
        } else if (arg == "--level" || arg == "--validate" || arg == "--data-dir" || arg == "--trace" || arg == "--buy") {
            if (!value()) return std::nullopt;
            if (arg == "--buy") options.buy = text;
            if (arg == "--level") options.level = text;
            if (arg == "--validate") options.validate = text;
            if (arg == "--data-dir") options.dataDir = text;
            if (arg == "--trace") options.trace.push_back(text);
        } else if (arg == "--bot") {
            if (!value()) return std::nullopt;
            if (!BotModeNamed(text)) return bad("careful, reckless or idle");
            options.bot = text;
        } else if (arg == "--revive") {
            if (!value()) return std::nullopt;
            if (text != "watch" && text != "cancel") return bad("watch or cancel");
            options.revive = text;
        } else if (arg == "--difficulty") {
            if (!value()) return std::nullopt;
            if (!ParseName(text, options.difficulty)) return bad("a difficulty");
        } else if (arg == "--enemy") {
            if (!value()) return std::nullopt;
            if (!ParseName(text, options.enemy)) return bad("a monster name");
        } else if (arg == "--mode") {
            if (!value()) return std::nullopt;
            if (!ParseName(text, options.mode)) return bad("a mode");
        } else if (arg == "--max-seconds" || arg == "--step") {
            double number = 0;
            if (!value()) return std::nullopt;
            if (!ParseNumber(text, number) || number <= 0) return bad("a positive number");
            (arg == "--step" ? options.step : options.maxSeconds) = number;
        } else if (arg == "--frames") {
            if (!value()) return std::nullopt;
            if (!ParseWhole(text, options.frames) || options.frames <= 0) return bad("a positive whole number");
        } else if (arg == "--seed") {
            if (!value()) return std::nullopt;
            if (!ParseWhole(text, options.seed)) return bad("a whole number");
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
    }
    if (!options.flow.empty() && !options.menuChoice.empty()) {
        error = "--menu-choice plays a run of its own; a --flow chooses its run in the menu";
        return std::nullopt;
    }
    // A bot's run to the exit takes a good while; a tour is done in two minutes.
    // Runs are reproducible: the network answers the same whatever the machine's is.
    if (!options.world.online) options.world.online = true;
    if (options.maxSeconds <= 0) options.maxSeconds = options.bot.empty() && options.flow.empty() ? 120.0 : 1800.0;
    return options;
}

} // namespace ng::sim
