#include "desktop/DesktopOptions.h"

#include "bot/Bot.h"

#include <charconv>

namespace ng::desktop {

namespace {

bool ParseWhole(std::string_view text, int& out) {
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), out);
    return status == std::errc() && end == text.data() + text.size();
}

// "WxH", both at least one pixel.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseWhole(std::string_view(text).substr(0, cross), w) || !ParseWhole(std::string_view(text).substr(cross + 1), h)) return false;
    if (w < 1 || h < 1) return false;
    width = w;
    height = h;
    return true;
}

// "NAME@FRAME" with a known name.
bool ParseAct(const std::string& text, DesktopAct& act) {
    const size_t at = text.find('@');
    if (at == std::string::npos) return false;
    const std::string name = text.substr(0, at);
    if (name != "eye" && name != "catch" && name != "unfocus") return false;
    act.name = name;
    return ParseWhole(std::string_view(text).substr(at + 1), act.frame) && act.frame >= 0;
}

} // namespace

const std::string& DesktopUsage() {
    static const std::string usage = std::string("usage: nightglass [options]\n"
           "  --scene NAME         scene to start in (default Menu, the start screen)\n"
           "  --windowed           a window instead of the full screen\n"
           "  --size WxH           window size (default 1280x720)\n"
           "  --screenshot FILE    render --frames frames at 1/60 s, save a PNG and quit\n"
           "  --frames N           fixed 1/60 s frames to run, then quit (default 1 with --screenshot)\n"
           "  --stats              print the mean and median frame times and the draw calls when leaving\n"
           "  --act NAME@FRAME     at that frame: eye (look through the monster's eyes) or catch\n"
           "                       (the monster comes face to face) or unfocus (the window loses focus,\n"
           "                       which pauses a level); may be given again\n"
           "  --bot MODE           watch a bot play the level: careful, reckless or idle\n"
           "  --seed N             the run's random seed (default 1)\n"
           "  --trace NAME         log the state changes and messages of the named object (bot, Daruro...)\n"
           "  --data-dir DIR       where preferences and saves are kept\n"
           "  --font FILE          the TTF font of the interface's text (or NIGHTGLASS_FONT)\n"
           "  --no-hud             draw the 3D views without the interface\n"
           ) + WorldUsage() + "  --help, --version\n";
    return usage;
}

std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions options;
    bool sceneGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (ParseWorldOption(args, i, options.world, error)) {
            if (!error.empty()) return std::nullopt;
        } else if (arg == "--windowed") {
            options.windowed = true;
        } else if (arg == "--no-hud") {
            options.hud = false;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--trace") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.trace.push_back(*text);
        } else if (arg == "--scene" || arg == "--screenshot" || arg == "--data-dir" || arg == "--font") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            sceneGiven = sceneGiven || arg == "--scene";
            (arg == "--scene"        ? options.scene
             : arg == "--screenshot" ? options.screenshot
             : arg == "--font"       ? options.font
                                     : options.dataDir) = *text;
        } else if (arg == "--act") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            DesktopAct act;
            if (!ParseAct(*text, act)) {
                error = "--act wants eye@FRAME, catch@FRAME or unfocus@FRAME, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.acts.push_back(act);
        } else if (arg == "--bot") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            if (!BotModeNamed(*text)) {
                error = "--bot wants careful, reckless or idle, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.bot = *text;
        } else if (arg == "--seed") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            if (!ParseWhole(*text, options.seed)) {
                error = "--seed wants a whole number, not \"" + *text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--size") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            if (!ParseSize(*text, options.width, options.height)) {
                error = "--size wants WxH, such as 1280x720, not \"" + *text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            if (!ParseWhole(*text, options.frames) || options.frames < 1) {
                error = "--frames wants a whole number of at least 1, not \"" + *text + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 1;
    // A bot plays a level: without a scene of its own it plays the Mansion, not the start screen.
    if (!options.bot.empty() && !sceneGiven) options.scene = "Mansion";
    return options;
}

} // namespace ng::desktop
