#pragma once
// The file of a recorded run: what a level run starts from (the build that played it, the
// seed, the run's choices, the options that change play, the clocks) and then, frame by
// frame, the frame's length, the screen's size, a change of the window's focus and the
// input snapshot. Played back frame by frame with the same lengths, a run comes out the
// same, so a player's report of a bug becomes a file that shows it.
//
// Binary, little-endian. The writer writes whole frames only and flushes every 60 frames (a
// second of play): a game that dies leaves a file that plays up to its last flush. The reader checks
// every size, count and number against the limits below and refuses anything else with
// one line naming the file and the byte.

#include "engine/core/Time.h"
#include "engine/input/InputSnapshot.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace ng {

// The build that is running: its version and the commit it was configured from.
std::string BuildId();

namespace RunRecordLimits {
inline constexpr size_t MaxText = 128;          // bytes of a name or the build id
inline constexpr int64_t MaxFrames = 10'000'000; // about 46 hours at 60 frames a second
inline constexpr double MaxFrameLength = 1.0;   // seconds
inline constexpr int MaxScreenSide = 16384;     // pixels
inline constexpr float MaxPosition = 1e6f;      // pixels or stick units, either way
inline constexpr int MaxPresses = 4;            // buttons pressed by name in one frame
} // namespace RunRecordLimits

struct RunStart {
    std::string buildId;
    uint32_t seed = 1;
    // The run's choices and the platform, by their names.
    std::string level, enemy, mode, difficulty, cameraMode, character, platform;
    // The options that change play.
    float sensitivity = 1;
    bool dynamicJoystick = false;
    bool tutorialFinished = true;
    bool online = true;
    TimeState clock; // as it stood when the level was built
};

struct RecordedFrame {
    double deltaTime = 0;                 // seconds of real time, as the frame loop was given it
    int screenWidth = 0, screenHeight = 0; // pixels
    std::optional<bool> focus;            // the window lost (false) or regained (true) its focus before the frame
    InputSnapshot input;
    // HUD buttons pressed by name before the frame, round the input (a bot presses them so).
    std::array<std::string, RunRecordLimits::MaxPresses> presses;
    int pressCount = 0;
};

// Writes a recording as it is played. Errors are logged once and end the recording; the
// game goes on.
class RunRecordWriter {
public:
    RunRecordWriter() = default;
    ~RunRecordWriter();
    RunRecordWriter(const RunRecordWriter&) = delete;
    RunRecordWriter& operator=(const RunRecordWriter&) = delete;

    bool Open(const std::string& path, const RunStart& start);
    void Append(const RecordedFrame& frame);
    // Writes the end (the number of frames) and closes the file.
    void Finish();
    bool IsOpen() const { return file != nullptr; }
    int64_t Frames() const { return frames; }

private:
    static constexpr int FlushEvery = 60; // frames

    void Flush();
    void Fail(const char* what);

    std::FILE* file = nullptr;
    std::string path;
    std::vector<uint8_t> buffer; // whole frames waiting to be written
    int64_t frames = 0;
};

enum class RecordRead {
    Frame,  // `frame` holds the next frame
    End,    // the recording's end, after its last frame
    Cut,    // the file stops after a whole frame without its end: the game stopped there
    Error   // see the error text
};

// Reads a recording back. Memory stays bounded whatever the file holds: one frame at a time.
class RunRecordReader {
public:
    RunRecordReader() = default;
    ~RunRecordReader();
    RunRecordReader(const RunRecordReader&) = delete;
    RunRecordReader& operator=(const RunRecordReader&) = delete;

    // Reads and checks the start; false with `error` filled when the file is refused. A
    // recording of another build is refused with both versions named.
    bool Open(const std::string& path, std::string& error);
    const RunStart& Start() const { return start; }

    RecordRead Next(RecordedFrame& frame, std::string& error);
    int64_t FramesRead() const { return frames; }

private:
    bool Read(void* out, size_t size);
    template <typename T>
    bool ReadValue(T& value);
    bool ReadText(std::string& text);
    bool ReadFrame(RecordedFrame& frame, std::string& problem);
    std::string Where(const std::string& problem) const;

    std::FILE* file = nullptr;
    std::string path;
    RunStart start;
    uint64_t offset = 0; // bytes read so far
    int64_t frames = 0;
    bool ended = false;
};

} // namespace ng
