#pragma once
// Playing back a recorded run: the file checked whole before anything plays, the run's
// start put back (choices, options, platform, clocks, seed) and its frames stepped with
// their own lengths and input until the recording or the level ends.

#include "sim/BotRun.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ng {
class GameServices;
class ReplayInput;
class RunRecordReader;
struct RunStart;
} // namespace ng

namespace ng::sim {

// Reads every frame of the recording; the number of frames, or nothing with the refusal in
// `error`.
std::optional<int64_t> CheckRecording(const std::string& path, std::string& error);

// Puts the recording's choices and options into the session and the platform, and its
// clocks and seed into the engine, ready for its level to be built. False with `error` for
// a level or a name this build does not know.
bool ApplyRecordedStart(GameServices& services, const RunStart& start, std::string& error);

// Steps the recorded frames while the level is up; what the run came to goes into `result`
// as the bot's runs report it (outcome, bags, run time...).
RunFigures PlayRecording(GameServices& services, RunRecordReader& reader, ReplayInput& input, int64_t framesRecorded,
                         nlohmann::ordered_json& result);

} // namespace ng::sim
