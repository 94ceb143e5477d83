#include "desktop/DesktopOptions.h"

#include "bot/Bot.h"

#include <algorithm>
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

// "X,Y", two whole numbers of at least 0.
bool ParsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    int x = 0, y = 0;
    return comma != std::string_view::npos && ParseWhole(text.substr(0, comma), x) && ParseWhole(text.substr(comma + 1), y) && x >= 0 &&
           y >= 0;
}

constexpr std::string_view PadButtons[] = {"a", "b", "x", "y", "start", "back", "up", "down", "left", "right"};

// A known name with the argument it wants.
bool ValidAct(const std::string& name, const std::string& argument) {
    if (name == "eye" || name == "catch" || name == "portal" || name == "unfocus" || name == "escape" || name == "options" || name == "quit") return argument.empty();
    if (name == "fullscreen" || name == "windowed") return argument.empty();
    if (name == "move" || name == "click") return ParsePoint(argument);
    if (name == "size") {
        int width = 0, height = 0;
        return ParseSize(argument, width, height);
    }
    if (name == "key") return !argument.empty();
    if (name == "pad") return std::find(std::begin(PadButtons), std::end(PadButtons), argument) != std::end(PadButtons);
    return false;
}

// "NAME[:ARGUMENT]@FRAME" or "NAME[:ARGUMENT]@SCENE+FRAMES".
bool ParseAct(const std::string& text, DesktopAct& act) {
    const size_t at = text.rfind('@');
    if (at == std::string::npos) return false;
    const std::string what = text.substr(0, at);
    const size_t colon = what.find(':');
    act.name = what.substr(0, colon);
    act.argument = colon == std::string::npos ? std::string() : what.substr(colon + 1);
    if (!ValidAct(act.name, act.argument)) return false;
    std::string_view when = std::string_view(text).substr(at + 1);
    if (const size_t plus = when.rfind('+'); plus != std::string_view::npos) {
        act.scene = std::string(when.substr(0, plus));
        if (act.scene.empty()) return false;
        when = when.substr(plus + 1);
    }
    return ParseWhole(when, act.frame) && act.frame >= 0;
}

} // namespace

const std::string& DesktopUsage() {
    static const std::string usage = std::string("usage: nightglass [options]\n"
           "  --scene NAME         scene to start in (default Consent, the first scene, which goes on to the menu)\n"
           "  --windowed           a window instead of the full screen\n"
           "  --fullscreen         the full screen (the default: the display option the player chose)\n"
           "  --size WxH           window size (default 1280x720)\n"
           "  --screenshot FILE    render --frames frames at 1/60 s, save a PNG and quit\n"
           "  --frames N           fixed 1/60 s frames to run, then quit (default 1 with --screenshot)\n"
           "  --stats              print the mean and median frame times and the draw calls when leaving\n"
           "  --act NAME@FRAME     at that frame: eye (look through the monster's eyes) or catch\n"
           "                       (the monster comes face to face) or portal (the travelling ghost sinks\n"
           "                       into a portal before the player's eyes) or unfocus (the window loses focus,\n"
           "                       which pauses a level), escape (every bag counted, out through the exit),\n"
           "                       size:WxH (the window resized), fullscreen or windowed (as the options\n"
           "                       switch them), move:X,Y or click:X,Y (the mouse, in window\n"
           "                       points), key:NAME (Return, Escape, Up...), pad:BUTTON (a, b, x, y,\n"
           "                       start, back, up, down, left, right), options (the options window), quit;\n"
           "                       FRAME may be SCENE+N, N frames after that scene began; may be given again\n"
           "  --level NAME, --enemy NAME, --mode NAME, --difficulty NAME\n"
           "                       start that run through the loading screen, as the menu would\n"
           "                       (exit code 3 when the menu would refuse it)\n"
           "  --bot MODE           watch a bot play the level: careful, reckless or idle\n"
           "  --seed N             the run's random seed (default 1)\n"
           "  --trace NAME         log the state changes and messages of the named object (bot, Daruro...)\n"
           "  --data-dir DIR       where preferences and saves are kept\n"
           "  --font FILE          the TTF font of the interface's text (or NIGHTGLASS_FONT)\n"
           "  --ui-text FILE       after the last frame, write every text it showed to FILE, one per line\n"
           "  --no-hud             draw the 3D views without the interface\n"
           ) + WorldUsage() + "  --help, --version\n";
    return usage;
}

std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions options;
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
        } else if (arg == "--windowed" || arg == "--fullscreen") {
            options.windowed = arg == "--windowed";
            options.displayGiven = true;
        } else if (arg == "--level" || arg == "--enemy" || arg == "--mode" || arg == "--difficulty") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            (arg == "--level" ? options.level : arg == "--enemy" ? options.enemy : arg == "--mode" ? options.mode : options.difficulty) = *text;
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
        } else if (arg == "--scene" || arg == "--screenshot" || arg == "--data-dir" || arg == "--font" || arg == "--ui-text") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.sceneGiven = options.sceneGiven || arg == "--scene";
            (arg == "--scene"        ? options.scene
             : arg == "--screenshot" ? options.screenshot
             : arg == "--font"       ? options.font
             : arg == "--ui-text"    ? options.uiText
                                     : options.dataDir) = *text;
        } else if (arg == "--act") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            DesktopAct act;
            if (!ParseAct(*text, act)) {
                error = "--act wants eye@FRAME, catch@FRAME, portal@FRAME, unfocus@FRAME, escape@FRAME, size:WxH@FRAME, fullscreen@FRAME, windowed@FRAME, move:X,Y@FRAME, click:X,Y@FRAME, key:NAME@FRAME, "
                        "pad:BUTTON@FRAME, options@FRAME or quit@FRAME (FRAME may be SCENE+N), not \"" + *text + "\"";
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
    if (!options.bot.empty() && !options.sceneGiven) options.scene = "Mansion";
    return options;
}

} // namespace ng::desktop
