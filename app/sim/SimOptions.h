#pragma once
// Command line of the headless simulator.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ng::sim {

struct SimOptions {
    std::string scene = "Empty";
    std::string dataDir;           // empty: the usual data folder
    std::vector<std::string> trace; // objects whose state changes are logged
    double maxSeconds = 10.0;      // game seconds to run
    double step = 1.0 / 60.0;      // fixed frame time
    uint32_t seed = 1;
    bool help = false;
    bool version = false;
};

// Parses the arguments; on a bad argument, returns nothing and fills `error`.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
const char* SimUsage();

} // namespace ng::sim
