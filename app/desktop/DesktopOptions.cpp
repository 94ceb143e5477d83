/*
 * Turns the command line into a DesktopOptions, or into an error text and no options at all.
 * ParseDesktopOptions offers each option first to the shared world options and then to its own
 * chain of names; a bad value is refused on the CommandLine, whose failed state decides the result
 * after the loop. The small parsers settle the form of sizes, points and acts here, so that the
 * code carrying them out need not check it again. Rules that span several options wait until all
 * have been read, so the order on the command line does not matter to them.
 */
#include "desktop/DesktopOptions.h"

#include "app/common/CommandLine.h"
#include "app/common/CommandLineLimits.h"
#include "bot/Bot.h"
#include "game/scenes/LevelLimits.h"

#include <algorithm>

namespace ng::desktop {

namespace {

namespace limits = CommandLineLimits;

// "WxH", both from one point to the largest window.
bool ParseSize(std::string_view text, int& width, int& height) {
    int64_t w = 0, h = 0;
    if (!ParsePair(text, 'x', 1, limits::MaxWindowSide, w, h)) return false;
    // Written only once both sides have passed, so a refused size leaves the caller's width and
    // height as they were.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// "X,Y", a point of the largest window.
bool ParsePoint(std::string_view text) {
    // The numbers are only checked and then dropped: the act keeps its text, and PushMouse reads
    // it again when the act is due. Zero is allowed, being the window's first column or row. The
    // bound is the largest window, not the one in use, whose size may change before then.
    int64_t x = 0, y = 0;
    return ParsePair(text, ',', 0, limits::MaxWindowSide, x, y);
}

// Must agree with PadButton in DesktopActs.cpp, which takes a name it does not test for as
// "right".
constexpr std::string_view PadButtons[] = {"a", "b", "x", "y", "start", "back", "up", "down", "left", "right"};

// A known name with the argument it wants.
bool ValidAct(const std::string& name, const std::string& argument) {
    // Text after these names is refused rather than ignored, so "quit:now@5" is an error.
    if (name == "eye" || name == "catch" || name == "portal" || name == "unfocus" || name == "escape" || name == "options" || name == "quit") return argument.empty();
    if (name == "fullscreen" || name == "windowed") return argument.empty();
    if (name == "move" || name == "click") return ParsePoint(argument);
    if (name == "size") {
        int width = 0, height = 0;
        return ParseSize(argument, width, height);
    }
    // Whether SDL knows the key is found out only when the act runs.
    if (name == "key") return !argument.empty();
    if (name == "pad") return std::find(std::begin(PadButtons), std::end(PadButtons), argument) != std::end(PadButtons);
    return false;
}

// "NAME[:ARGUMENT]@FRAME" or "NAME[:ARGUMENT]@SCENE+FRAMES".
bool ParseAct(const std::string& text, DesktopAct& act) {
    // The last @ divides the text, so the argument may hold one itself: "key:@@10" is the key "@"
    // at frame 10.
    const size_t at = text.rfind('@');
    if (at == std::string::npos) return false;
    const std::string what = text.substr(0, at);
    // The first colon ends the name and any later one stays in the argument. Without a colon,
    // substr up to npos takes the whole text as the name.
    const size_t colon = what.find(':');
    act.name = what.substr(0, colon);
    act.argument = colon == std::string::npos ? std::string() : what.substr(colon + 1);
    if (!ValidAct(act.name, act.argument)) return false;
    std::string_view when = std::string_view(text).substr(at + 1);
    // "eye@Mansion+120" gives the scene Mansion and frame 120, while "eye@120" leaves the scene
    // empty, which DesktopActs::Due takes as counting from the start. An empty name before the
    // plus is therefore refused: "eye@+120" would otherwise pass for a frame of the whole run.
    if (const size_t plus = when.rfind('+'); plus != std::string_view::npos) {
        act.scene = std::string(when.substr(0, plus));
        if (act.scene.empty()) return false;
        when = when.substr(plus + 1);
    }
    int64_t frame = 0;
    if (!ParseWholeNumber(when, 0, limits::MaxFrames, frame)) return false;
    act.frame = static_cast<int>(frame);
    return true;
}

} // namespace

const std::string& DesktopUsage() {
    // Built at the first call and kept, so the returned reference stays good afterwards. The lines
    // of the world options come from WorldUsage; the defaults and ranges quoted here are plain
    // text and have to be changed by hand along with the parser.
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
           "  --seed N             the run's random seed, 0 to 4294967295 (default 1)\n"
           "  --record FILE        record the first level run played (its seed, choices and every frame's\n"
           "                       input) to FILE; nightglass-sim --replay FILE plays it back\n"
           "  --trace NAME         log the state changes and messages of the named object (bot, Daruro...)\n"
           "  --data-dir DIR       where preferences and saves are kept\n"
           "  --font FILE          the TTF font of the interface's text (or NIGHTGLASS_FONT)\n"
           "  --ui-text FILE       after the last frame, write every text it showed to FILE, one per line\n"
           "  --no-hud             draw the 3D views without the interface\n"
           "  --walk COLUMN,ROW    walk the player to that cell of the level (after the ones before; may be\n"
           "                       given again), by the bot's input, then stand: a fixed way for timing\n"
           "  --quality NAME       the picture's quality for this run: low, medium or high, each at its own\n"
           "                       render scale (50, 75, 100 %) unless --render-scale says otherwise (not stored)\n"
           "  --render-scale F     the 3D view's share of the window for this run, 0.5 to 1 (not stored)\n"
           ) + WorldUsage() + "  --help, --version\n";
    return usage;
}

// Later options replace earlier ones of the same kind, except that traces, acts and walk cells add
// up in the order given. On failure everything read so far is dropped and `error` holds the
// reason; on success `error` is left untouched.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions options;
    CommandLine line(args);
    while (line.Next()) {
        // Asked first, so the shared options do not reach the chain below. True covers a refused
        // value too, which then shows in Failed after the loop.
        if (ParseWorldOption(line, options.world)) continue;
        if (line.Is("--windowed") || line.Is("--fullscreen")) {
            options.windowed = line.Is("--windowed");
            // Sets an explicit choice apart from the default, which `windowed` alone could not
            // show.
            options.displayGiven = true;
        } else if (line.Is("--level") || line.Is("--enemy") || line.Is("--mode") || line.Is("--difficulty")) {
            const std::string* text = line.Text("a name");
            if (!text) break;
            (line.Is("--level") ? options.level : line.Is("--enemy") ? options.enemy : line.Is("--mode") ? options.mode : options.difficulty) = *text;
        } else if (line.Is("--no-hud")) {
            options.hud = false;
        } else if (line.Is("--stats")) {
            options.stats = true;
        } else if (line.Is("--help") || line.Is("-h")) {
            options.help = true;
        } else if (line.Is("--version")) {
            options.version = true;
        } else if (line.Is("--trace")) {
            if (const std::string* text = line.Text("an object's name")) options.trace.push_back(*text);
        } else if (line.Is("--scene") || line.Is("--screenshot") || line.Is("--data-dir") || line.Is("--font") || line.Is("--ui-text")) {
            const std::string* text = line.Text(line.Is("--scene") ? "a scene's name" : line.Is("--data-dir") ? "a folder" : "a file");
            if (!text) break;
            // Combined with its old value because this branch serves five options: a --font after
            // --scene must not clear it.
            options.sceneGiven = options.sceneGiven || line.Is("--scene");
            (line.Is("--scene")        ? options.scene
             : line.Is("--screenshot") ? options.screenshot
             : line.Is("--font")       ? options.font
             : line.Is("--ui-text")    ? options.uiText
                                       : options.dataDir) = *text;
        } else if (line.Is("--act")) {
            const std::string* text = line.Value();
            if (!text) break;
            DesktopAct act;
            if (!ParseAct(*text, act)) {
                line.Refuse("eye@FRAME, catch@FRAME, portal@FRAME, unfocus@FRAME, escape@FRAME, size:WxH@FRAME, fullscreen@FRAME, windowed@FRAME, move:X,Y@FRAME, click:X,Y@FRAME, key:NAME@FRAME, "
                            "pad:BUTTON@FRAME, options@FRAME or quit@FRAME (FRAME may be SCENE+N, N up to " + std::to_string(limits::MaxFrames) + ")",
                            *text);
                break;
            }
            options.acts.push_back(act);
        } else if (line.Is("--bot")) {
            const std::string* text = line.Value();
            // The mode is only looked up to see that the name is known; the options keep the name
            // itself.
            if (text && BotModeNamed(*text)) options.bot = *text;
            else if (text) line.Refuse("careful, reckless or idle", *text);
        } else if (line.Is("--seed")) {
            // MaxSeed has to stay within 32 bits for the cast to keep the number whole.
            if (const auto seed = line.Whole(0, limits::MaxSeed)) options.seed = static_cast<uint32_t>(*seed);
        } else if (line.Is("--record")) {
            if (const std::string* text = line.Text("a file")) options.record = *text;
        } else if (line.Is("--size")) {
            const std::string* text = line.Value();
            if (text && !ParseSize(*text, options.width, options.height)) {
                line.Refuse("WxH, such as 1280x720, each side from 1 to " + std::to_string(limits::MaxWindowSide), *text);
            }
        } else if (line.Is("--walk")) {
            const std::string* text = line.Value();
            int64_t column = 0, row = 0;
            // Cells count from zero, hence the minus one. Each --walk adds one more stop; whether
            // the level being played has that cell is not looked at here.
            if (text && ParsePair(*text, ',', 0, LevelLimits::MaxColumns - 1, column, row)) {
                options.walk.emplace_back(static_cast<int>(column), static_cast<int>(row));
            } else if (text) {
                line.Refuse("COLUMN,ROW, a cell of the level", *text);
            }
        } else if (line.Is("--quality")) {
            if (const std::string* name = line.OneOf({"low", "medium", "high"})) options.quality = QualityPresetNamed(*name);
        } else if (line.Is("--render-scale")) {
            // Stored apart from the quality, so that it can override the preset's own scale
            // whichever of the two options came first.
            if (const auto scale = line.Number(RenderQuality::LowestScale, RenderQuality::HighestScale)) {
                options.renderScale = static_cast<float>(*scale);
            }
        } else if (line.Is("--frames")) {
            // Starts at 1 because 0 in `frames` stands for no count given, which the screenshot
            // default after the loop relies on.
            if (const auto frames = line.Whole(1, limits::MaxFrames)) options.frames = static_cast<int>(*frames);
        } else {
            line.Unknown();
        }
    }
    // Skipped when something has already failed, so the first error is the one reported.
    if (!line.Failed() && !options.bot.empty() && !options.walk.empty()) line.Fail("--walk and --bot both want the controls: give one");
    // A recording keeps what the controls hand the game; an act that reaches into the game
    // round them would not be there when the run is played back.
    for (const DesktopAct& act : options.acts) {
        // These are the acts that DesktopActs::Run carries out by calling into the scene or the
        // engine. A new act of that kind must be named here too, or a recording would accept it
        // and then play back differently.
        const bool roundTheInput = act.name == "eye" || act.name == "catch" || act.name == "portal" || act.name == "unfocus" ||
                                   act.name == "escape" || act.name == "options";
        // Failed is tested on each pass, so with several such acts the first one given is named in
        // the error.
        if (!line.Failed() && !options.record.empty() && roundTheInput) {
            line.Fail("--record keeps the input only: the act \"" + act.name + "\" reaches into the game and would not play back");
        }
    }
    if (line.Failed()) {
        error = line.error;
        return std::nullopt;
    }
    // A screenshot needs at least one frame drawn; a count given with --frames is kept, so 90
    // still means 90.
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 1;
    // A bot plays a level: without a scene of its own it plays the Mansion, not the start screen.
    if (!options.bot.empty() && !options.sceneGiven) options.scene = "Mansion";
    return options;
}

} // namespace ng::desktop
