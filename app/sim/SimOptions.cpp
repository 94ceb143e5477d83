/*
 * Turns the simulator's arguments into a SimOptions, or into one error text. ParseSimOptions walks
 * the arguments through a CommandLine, which also keeps the refusals, so failure is checked once
 * after the loop. Then come the combinations that cannot go together, and last the values that
 * depend on several options, such as the time limit. Names of levels and products are taken as
 * text and looked up later, while difficulties, monsters, modes, bots and flows are checked here.
 */
#include "sim/SimOptions.h"

#include "app/common/CommandLine.h"
#include "app/common/CommandLineLimits.h"
#include "bot/Bot.h"
#include "sim/Flows.h"

#include <cmath>

namespace ng::sim {

namespace {

// A value that names one of the game's enumerations (a difficulty, a monster, a mode).
template <typename E>
void ReadName(CommandLine& line, E& out, std::string_view wants) {
    // Without a value to read, or with an unknown name, out keeps the default it came with.
    const std::string* text = line.Value();
    if (!text) return;
    if (const auto value = Parse<E>(*text)) out = *value;
    else line.Refuse(wants, *text);
}

} // namespace

const std::string& SimUsage() {
    // Built on the first call and kept, so the returned reference stays valid. The limits and
    // defaults are written out by hand here and must follow CommandLineLimits and SimOptions when
    // those change.
    static const std::string usage = std::string("usage: nightglass-sim [options]\n"
           "  --level NAME         level to play (default Mansion)\n"
           "  --difficulty NAME    Casual, Easy, Normal, Hard or Nightmare (default Normal)\n"
           "  --enemy NAME         the monster (default Daruro)\n"
           "  --mode NAME          STANDARD, ENDLESS, HALLOWEEN or PIXEL (default STANDARD)\n"
           "  --seed N             random seed, 0 to 4294967295 (default 1)\n"
           "  --frames N           frames to run at most (up to 100000000)\n"
           "  --max-seconds S      game seconds to run at most, up to 86400 (default 120, or 1800 with a bot)\n"
           "  --step S             fixed frame time in seconds, 0.0001 to 1 (default 1/60)\n"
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
           "  --record FILE        record the level run (its seed, choices and every frame's input) to FILE\n"
           "  --replay FILE        play back a run recorded by this build (nightglass or nightglass-sim\n"
           "                       --record) to the same outcome: the file's level, monster, mode, seed and\n"
           "                       frames count. A damaged file or one of another build exits 4. Without\n"
           "                       --data-dir it starts from an empty data folder of its own\n"
           "  --validate NAME      check a level and exit (0 when it is sound)\n"
           "  --data-dir DIR       where preferences and logs are kept\n"
           "  --trace NAME         log the state changes of the named object\n"
           ) + WorldUsage() + "  --help, --version\n";
    return usage;
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    namespace limits = CommandLineLimits;
    SimOptions options;
    CommandLine line(args);
    while (line.Next()) {
        // An option taken here skips the chain below, which would otherwise end in Unknown for it.
        if (ParseWorldOption(line, options.world)) continue;
        if (line.Is("--help") || line.Is("-h")) {
            // Does not end the parsing: main looks at help only when the rest of the arguments
            // were accepted too.
            options.help = true;
        } else if (line.Is("--version")) {
            options.version = true;
        } else if (line.Is("--menu")) {
            options.menu = true;
        } else if (line.Is("--no-walk")) {
            options.walk = false;
        } else if (line.Is("--flow")) {
            if (const std::string* text = line.Value()) {
                if (FlowNamed(*text)) options.flow = *text;
                else line.Refuse("first-start, menu-to-win or menu-to-over", *text);
            }
        } else if (line.Is("--menu-choice")) {
            // Kept as text: PlayRun parses it by the menu's rules, and a refusal there exits with
            // 3 rather than 2.
            if (const std::string* text = line.Text("a list such as level=Mansion,enemy=Charlie")) options.menuChoice = *text;
        } else if (line.Is("--level") || line.Is("--validate")) {
            // The two options differ only in the member the value goes to; whether the level
            // exists is looked up when it is played or checked.
            if (const std::string* text = line.Text("a level's name")) (line.Is("--level") ? options.level : options.validate) = *text;
        } else if (line.Is("--record") || line.Is("--replay")) {
            if (const std::string* text = line.Text("a file")) (line.Is("--record") ? options.record : options.replay) = *text;
        } else if (line.Is("--data-dir")) {
            if (const std::string* text = line.Text("a folder")) options.dataDir = *text;
        } else if (line.Is("--trace")) {
            // Repeating --trace adds another object, where a repeated --level replaces the first.
            if (const std::string* text = line.Text("an object's name")) options.trace.push_back(*text);
        } else if (line.Is("--buy")) {
            if (const std::string* text = line.Text("a product's name")) options.buy = *text;
        } else if (line.Is("--bot")) {
            if (const std::string* text = line.Value()) {
                if (BotModeNamed(*text)) options.bot = *text;
                else line.Refuse("careful, reckless or idle", *text);
            }
        } else if (line.Is("--revive")) {
            if (const std::string* text = line.OneOf({"watch", "cancel"})) options.revive = *text;
        } else if (line.Is("--difficulty")) {
            ReadName(line, options.difficulty, "a difficulty");
        } else if (line.Is("--enemy")) {
            ReadName(line, options.enemy, "a monster name");
        } else if (line.Is("--mode")) {
            ReadName(line, options.mode, "a mode");
        } else if (line.Is("--step")) {
            // The lower limit also keeps the step above zero for the division further down.
            if (const auto step = line.Number(limits::MinStep, limits::MaxStep, "seconds")) options.step = *step;
        } else if (line.Is("--max-seconds")) {
            // At least one frame's worth, so that a run plays something.
            if (const auto seconds = line.Number(limits::MinStep, limits::MaxSeconds, "seconds")) options.maxSeconds = *seconds;
        } else if (line.Is("--frames")) {
            // Starts at 1 because a stored 0 means that no frame limit was given.
            if (const auto frames = line.Whole(1, limits::MaxFrames)) options.frames = *frames;
        } else if (line.Is("--seed")) {
            // The upper limit in the usage text, 4294967295, is the largest uint32_t, so the cast
            // loses nothing.
            if (const auto seed = line.Whole(0, limits::MaxSeed)) options.seed = static_cast<uint32_t>(*seed);
        } else {
            line.Unknown();
        }
    }
    // Comes before the checks on combinations, so a bad value is reported ahead of a conflict.
    if (line.Failed()) {
        error = line.error;
        return std::nullopt;
    }
    // The recording supplies the level, monster, mode, difficulty and seed, so those options are
    // not refused here; the recorded values take their place.
    if (!options.replay.empty() && (!options.bot.empty() || !options.flow.empty() || !options.menuChoice.empty() || options.menu ||
                                    !options.buy.empty() || !options.validate.empty() || !options.record.empty())) {
        error = "--replay plays the recorded run alone; it takes no --bot, --flow, --menu, --menu-choice, --buy, --validate or --record";
        return std::nullopt;
    }
    // A --menu-choice run may be recorded, because PlayRun plays it too and is handed the
    // recorder.
    if (!options.record.empty() && !options.flow.empty()) {
        error = "--record keeps the run of --bot or the tour; a --flow's run is not recorded";
        return std::nullopt;
    }
    // Simulate starts a flow before it would reach PlayRun, where the menu choice is read, so the
    // choice would go unused.
    if (!options.flow.empty() && !options.menuChoice.empty()) {
        error = "--menu-choice plays a run of its own; a --flow chooses its run in the menu";
        return std::nullopt;
    }
    // A bot's run to the exit takes a good while; a tour is done in two minutes.
    // Runs are reproducible: the network answers the same whatever the machine's is.
    if (!options.world.online) options.world.online = true;
    // Still 0 when --max-seconds was not given, as the option takes nothing below MinStep: --bot
    // careful gets 1800 seconds, a plain --level run 120.
    if (options.maxSeconds <= 0) options.maxSeconds = options.bot.empty() && options.flow.empty() ? 120.0 : 1800.0;
    // Each bound may hold on its own and the two together still ask for a run of days.
    if (const double frames = std::ceil(options.maxSeconds / options.step);
        options.frames == 0 && frames > static_cast<double>(CommandLineLimits::MaxFrames)) {
        // For example, 86400 seconds at a step of 0.0001 is about 864000000 frames, against the
        // limit of 100000000 in the usage text. With --frames given the check is skipped.
        error = "--max-seconds " + FormatNumber(options.maxSeconds) + " at --step " + FormatNumber(options.step) + " is " +
                FormatNumber(frames) + " frames; the limit is " + std::to_string(CommandLineLimits::MaxFrames) + " (or give --frames)";
        return std::nullopt;
    }
    return options;
}

} // namespace ng::sim
