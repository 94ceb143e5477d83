#include "sim/SimOptions.h"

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
} // namespace

const char* SimUsage() {
    return "usage: nightglass-sim [options]\n"
           "  --scene NAME         scene to run (default Empty)\n"
           "  --max-seconds S      game seconds to run (default 10)\n"
           "  --step S             fixed frame time in seconds (default 1/60)\n"
           "  --seed N             random seed (default 1)\n"
           "  --data-dir DIR       where preferences and logs are kept\n"
           "  --trace NAME         log the state changes of the named object\n"
           "  --help, --version\n";
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--scene") {
            if (!value(options.scene)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!value(text)) return std::nullopt;
            options.trace.push_back(text);
        } else if (arg == "--max-seconds" || arg == "--step") {
            double number = 0;
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, number) || number <= 0) {
                error = arg + " needs a positive number, not \"" + text + "\"";
                return std::nullopt;
            }
            (arg == "--step" ? options.step : options.maxSeconds) = number;
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
            if (status != std::errc() || end != text.data() + text.size()) {
                error = "--seed needs a whole number, not \"" + text + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return options;
}

} // namespace ng::sim
