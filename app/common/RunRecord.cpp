/*
 * Turns a run into bytes and back. The writer encodes the start and then each frame into a memory
 * buffer, which Flush sends to the file; Finish adds an end record with the frame count. The
 * reader takes the same fields in the same order, so a change to Append or the writer's Open needs
 * its twin in ReadFrame or the reader's Open. On both sides Open has to succeed first. Next then
 * gives one frame a call until it reports the end, a cut or an error.
 */
#include "app/common/RunRecord.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <type_traits>

#ifndef NIGHTGLASS_BUILD_ID
// Builds that leave the id undefined share this one, so two of them with the same version accept
// each other's recordings.
#define NIGHTGLASS_BUILD_ID "unknown"
#endif

namespace ng {

namespace {

constexpr char Magic[8] = {'N', 'G', 'R', 'E', 'P', 'L', 'A', 'Y'};
// The reader takes this number and no other, so a change of the layout needs a new one.
constexpr uint16_t FormatVersion = 1;
constexpr uint8_t FrameTag = 'F';
constexpr uint8_t EndTag = 'E';

// Frame flags.
constexpr uint8_t FocusChanged = 1;
// Has a meaning only together with FocusChanged: a regained focus is written as 1 + 2 = 3, a lost
// one as 1.
constexpr uint8_t FocusGained = 2;
constexpr uint8_t BackPressed = 4;
constexpr uint8_t ButtonsPressed = 8;
constexpr uint8_t KnownFlags = FocusChanged | FocusGained | BackPressed | ButtonsPressed;

// Rounded up to whole bytes, as PutBits writes them: 17 keys would take (17 + 7) / 8 = 3 bytes.
constexpr size_t KeyBytes = (KeyCodeCount + 7) / 8;

// Gives the value's bits as an unsigned integer of the same width, so that shifting never drags a
// sign along: an int32_t of -1 becomes 0xFFFFFFFF. A bool has no unsigned counterpart and would
// not compile here, which is why callers write their flags as uint8_t.
template <typename T>
auto Bits(T value) {
    if constexpr (std::is_same_v<T, float>) return std::bit_cast<uint32_t>(value);
    else if constexpr (std::is_same_v<T, double>) return std::bit_cast<uint64_t>(value);
    else return static_cast<std::make_unsigned_t<T>>(value);
}

// Writes the low byte first whatever the machine's own byte order: a uint16_t of 300 (0x012C) goes
// out as 2C 01.
template <typename T>
void Put(std::vector<uint8_t>& out, T value) {
    auto bits = Bits(value);
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// Two bytes of length, then the text without a terminator. A text of 200 bytes is cut to its first
// 128, because ReadText refuses a greater length and with it the whole file.
void PutText(std::vector<uint8_t>& out, std::string_view text) {
    const size_t size = std::min(text.size(), RunRecordLimits::MaxText);
    Put<uint16_t>(out, static_cast<uint16_t>(size));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
}

// Bit i lands in byte i / 8 at position i % 8. In a set of 10, bit 9 is the second bit of the
// second byte, and the six bits above it stay 0, as TakeBits demands.
template <size_t N>
void PutBits(std::vector<uint8_t>& out, const std::bitset<N>& bits) {
    for (size_t byte = 0; byte < (N + 7) / 8; ++byte) {
        uint8_t packed = 0;
        for (size_t bit = 0; bit < 8 && byte * 8 + bit < N; ++bit) packed |= static_cast<uint8_t>(bits[byte * 8 + bit]) << bit;
        out.push_back(packed);
    }
}

// False when a bit past the set's size is on.
template <size_t N>
bool TakeBits(const uint8_t* in, std::bitset<N>& bits) {
    // The input must hold (N + 7) / 8 bytes; nothing here checks its length. On a false return the
    // bits before the bad one have already been set.
    for (size_t byte = 0; byte < (N + 7) / 8; ++byte) {
        for (size_t bit = 0; bit < 8; ++bit) {
            const bool on = (in[byte] >> bit) & 1;
            if (byte * 8 + bit < N) bits.set(byte * 8 + bit, on);
            else if (on) return false;
        }
    }
    return true;
}

void PutVector(std::vector<uint8_t>& out, Vector2 value) {
    Put(out, value.x);
    Put(out, value.y);
}

// The finite test turns away NaN and the infinities; the limit itself is still accepted, on either
// side of zero.
bool Sound(float value) { return std::isfinite(value) && std::fabs(value) <= RunRecordLimits::MaxPosition; }
bool Sound(Vector2 value) { return Sound(value.x) && Sound(value.y); }

} // namespace

// The reader compares the whole string, so a difference in either half is enough to refuse a
// recording.
std::string BuildId() { return std::string(Application::Version()) + "+" + NIGHTGLASS_BUILD_ID; }

// ---- writing

RunRecordWriter::~RunRecordWriter() {
    // A recording still open here gets its end record, so the reader sees a finished run and not a
    // cut one. After Finish or a failed write the file is null and nothing happens.
    if (file) Finish();
}

// Replaces a file already at the path. The start is flushed at once, so even a game that stops
// before its first 60 frames leaves a file with a complete start.
bool RunRecordWriter::Open(const std::string& path_, const RunStart& start) {
    path = path_;
    file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::Error("recording " + path + ": cannot be written (" + std::strerror(errno) + ")");
        return false;
    }
    // Each flush goes to the file in one write, so a crash leaves whole frames only.
    std::setvbuf(file, nullptr, _IONBF, 0);
    buffer.reserve(64 * 1024);
    buffer.insert(buffer.end(), std::begin(Magic), std::end(Magic));
    Put(buffer, FormatVersion);
    PutText(buffer, start.buildId);
    Put(buffer, start.seed);
    // The names carry no labels, only their order tells them apart; the reader's list has to match
    // this one.
    for (const std::string* text : {&start.level, &start.enemy, &start.mode, &start.difficulty, &start.cameraMode, &start.character,
                                    &start.platform}) {
        PutText(buffer, *text);
    }
    Put(buffer, start.sensitivity);
    Put<uint8_t>(buffer, start.dynamicJoystick);
    Put<uint8_t>(buffer, start.tutorialFinished);
    Put<uint8_t>(buffer, start.online);
    Put(buffer, start.clock.time);
    Put(buffer, start.clock.unscaledTime);
    Put(buffer, start.clock.deltaTime);
    Put(buffer, start.clock.unscaledDeltaTime);
    Put(buffer, start.clock.timeScale);
    Put(buffer, start.clock.frameCount);
    Flush();
    // A failed flush has closed the file and set it to null, so this also reports a start that
    // could not be written.
    return file != nullptr;
}

void RunRecordWriter::Append(const RecordedFrame& frame) {
    if (!file) return;
    // The reader stops at the same number. Frame 10,000,000 is still written; the call after it
    // writes the end record instead, which keeps the file readable.
    if (frames >= RunRecordLimits::MaxFrames) {
        Log::Warning("recording " + path + ": the longest recording is reached; the rest of the run is not recorded");
        Finish();
        return;
    }
    const InputSnapshot& input = frame.input;
    Put(buffer, FrameTag);
    Put(buffer, frame.deltaTime);
    Put(buffer, static_cast<uint16_t>(frame.screenWidth));
    Put(buffer, static_cast<uint16_t>(frame.screenHeight));
    uint8_t flags = input.backPressed ? BackPressed : 0;
    // With the back button down as well, a regained focus gives 4 + 1 + 2 = 7. An empty focus adds
    // no bit, so the reader can tell "no change" from "lost".
    if (frame.focus) flags |= FocusChanged | (*frame.focus ? FocusGained : 0);
    if (frame.pressCount > 0) flags |= ButtonsPressed;
    Put(buffer, flags);
    // The count is there only when its flag is on. The reader relies on that and refuses a count
    // of 0.
    if (frame.pressCount > 0) {
        Put(buffer, static_cast<uint8_t>(frame.pressCount));
        for (int i = 0; i < frame.pressCount; ++i) PutText(buffer, frame.presses[static_cast<size_t>(i)]);
    }
    // Held, pressed, released, first for the keys and then for the mouse: the reader fetches them
    // as two blocks in this order.
    PutBits(buffer, input.keysHeld);
    PutBits(buffer, input.keysPressed);
    PutBits(buffer, input.keysReleased);
    PutBits(buffer, input.mouseHeld);
    PutBits(buffer, input.mousePressed);
    PutBits(buffer, input.mouseReleased);
    for (const Vector2 value : {input.mousePosition, input.mouseDelta, input.scrollDelta, input.leftStick, input.rightStick}) {
        PutVector(buffer, value);
    }
    Put(buffer, static_cast<uint8_t>(input.touchCount));
    for (int i = 0; i < input.touchCount; ++i) {
        const Touch& touch = input.touches[static_cast<size_t>(i)];
        Put(buffer, static_cast<int32_t>(touch.fingerId));
        PutVector(buffer, touch.position);
        PutVector(buffer, touch.deltaPosition);
        Put(buffer, static_cast<uint8_t>(touch.phase));
    }
    // Counts the frame before testing, so the flushes come after frames 60, 120 and so on, between
    // whole frames.
    if (++frames % FlushEvery == 0) Flush();
}

// The frame count lets the reader check that it has met every frame. A second call finds the file
// null and returns.
void RunRecordWriter::Finish() {
    if (!file) return;
    Put(buffer, EndTag);
    Put(buffer, static_cast<uint64_t>(frames));
    Flush();
    // Tested again because a failed Flush has already closed the file; closing it twice would be
    // undefined behaviour.
    if (file && std::fclose(file) != 0) Log::Error("recording " + path + ": the file could not be closed");
    file = nullptr;
}

void RunRecordWriter::Flush() {
    if (!file || buffer.empty()) return;
    if (std::fwrite(buffer.data(), 1, buffer.size(), file) != buffer.size()) return Fail("a write failed");
    buffer.clear();
}

// The message is built before fclose, which may change errno. With the file null, later calls to
// Append, Flush and Finish return at once, so the error is logged a single time.
void RunRecordWriter::Fail(const char* what) {
    Log::Error("recording " + path + ": " + what + " (" + std::strerror(errno) + "); the recording stops here");
    std::fclose(file);
    file = nullptr;
    buffer.clear();
}

// ---- reading

RunRecordReader::~RunRecordReader() {
    if (file) std::fclose(file);
}

// Bytes of a short read count too: with 2 left and 4 asked for, the offset grows by 2 and an error
// names the place where the data ran out.
bool RunRecordReader::Read(void* out, size_t size) {
    const size_t got = std::fread(out, 1, size, file);
    offset += got;
    return got == size;
}

// Undoes Put: 2C 01 becomes 0x2C | 0x01 << 8 = 300. On a short read the value keeps what it held.
template <typename T>
bool RunRecordReader::ReadValue(T& value) {
    uint8_t bytes[sizeof(T)];
    if (!Read(bytes, sizeof bytes)) return false;
    decltype(Bits(value)) bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<decltype(bits)>(bytes[i]) << (8 * i);
    if constexpr (std::is_floating_point_v<T>) value = std::bit_cast<T>(bits);
    else value = static_cast<T>(bits);
    return true;
}

// The length is checked before the resize, so a damaged one cannot ask for more than 128 bytes. A
// length of 0 is valid and gives an empty text.
bool RunRecordReader::ReadText(std::string& text) {
    uint16_t size = 0;
    if (!ReadValue(size) || size > RunRecordLimits::MaxText) return false;
    text.resize(size);
    return Read(text.data(), size);
}

// The offset has already moved past what was read, so the byte named is the one after the
// offending value.
std::string RunRecordReader::Where(const std::string& problem) const {
    return "replay " + path + ": " + problem + " at byte " + std::to_string(offset);
}

bool RunRecordReader::Open(const std::string& path_, std::string& error) {
    path = path_;
    // Keeps out directories and pipes, which fopen may open on some systems. The error_code
    // overload returns false for a missing path instead of throwing.
    if (std::error_code failed; !std::filesystem::is_regular_file(path, failed)) {
        error = "replay " + path + ": not a readable file";
        return false;
    }
    file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "replay " + path + ": cannot be opened (" + std::strerror(errno) + ")";
        return false;
    }
    char magic[sizeof Magic];
    if (!Read(magic, sizeof magic) || std::memcmp(magic, Magic, sizeof Magic) != 0) {
        error = "replay " + path + ": not a recorded run of this game";
        return false;
    }
    uint16_t format = 0;
    // The comma operator fills the error first and then yields false, the value returned. The same
    // form recurs below.
    if (!ReadValue(format)) return error = Where("the file ends inside its start"), false;
    if (format != FormatVersion) {
        error = Where("recording format " + std::to_string(format) + " is not the " + std::to_string(FormatVersion) + " this build reads");
        return false;
    }
    if (!ReadText(start.buildId)) return error = Where("the build id is cut or longer than " + std::to_string(RunRecordLimits::MaxText) + " bytes"), false;
    if (start.buildId != BuildId()) {
        error = "replay " + path + ": recorded by nightglass " + start.buildId + ", this is nightglass " + BuildId() +
                "; play it back with the build that recorded it";
        return false;
    }
    bool ok = ReadValue(start.seed);
    for (std::string* text : {&start.level, &start.enemy, &start.mode, &start.difficulty, &start.cameraMode, &start.character, &start.platform}) {
        // Once one read fails, the short circuit skips all the later ones, so the offset stays
        // where the data broke off.
        ok = ok && ReadText(*text);
    }
    // Read as bytes, not as bools, so that a 2 can still be told from a 1 and refused below.
    uint8_t joystick = 0, tutorial = 0, online = 0;
    ok = ok && ReadValue(start.sensitivity) && ReadValue(joystick) && ReadValue(tutorial) && ReadValue(online);
    ok = ok && ReadValue(start.clock.time) && ReadValue(start.clock.unscaledTime) && ReadValue(start.clock.deltaTime) &&
         ReadValue(start.clock.unscaledDeltaTime) && ReadValue(start.clock.timeScale) && ReadValue(start.clock.frameCount);
    if (!ok) return error = Where("the start is cut or holds a name past " + std::to_string(RunRecordLimits::MaxText) + " bytes"), false;
    start.dynamicJoystick = joystick != 0;
    start.tutorialFinished = tutorial != 0;
    start.online = online != 0;
    const TimeState& clock = start.clock;
    const bool clockSound = std::isfinite(clock.time) && std::isfinite(clock.unscaledTime) && clock.time >= 0 && clock.unscaledTime >= 0 &&
                            std::isfinite(clock.deltaTime) && std::isfinite(clock.unscaledDeltaTime) && std::isfinite(clock.timeScale) &&
                            clock.timeScale >= 0 && clock.frameCount >= 0;
    if (!clockSound || joystick > 1 || tutorial > 1 || online > 1 || !std::isfinite(start.sensitivity)) {
        error = Where("the start holds a value out of range");
        return false;
    }
    return true;
}

// To be called again only after a Frame result. The file running out between two records is a cut,
// with the frames so far still good; running out inside a record is an error.
RecordRead RunRecordReader::Next(RecordedFrame& frame, std::string& error) {
    uint8_t tag = 0;
    if (ended) {
        if (!Read(&tag, 1)) return RecordRead::End;
        error = Where("data after the end");
        return RecordRead::Error;
    }
    if (!Read(&tag, 1)) return RecordRead::Cut;
    if (tag == EndTag) {
        uint64_t count = 0;
        if (!ReadValue(count)) return error = Where("the end is cut"), RecordRead::Error;
        if (count != static_cast<uint64_t>(frames)) {
            error = Where("the end counts " + std::to_string(count) + " frames, the file holds " + std::to_string(frames));
            return RecordRead::Error;
        }
        ended = true;
        // Goes one level deep at most: with `ended` set, the first branch answers End if no byte
        // follows and an error if one does.
        return Next(frame, error);
    }
    if (tag != FrameTag) return error = Where("an unknown record"), RecordRead::Error;
    if (frames >= RunRecordLimits::MaxFrames) {
        error = Where("more than " + std::to_string(RunRecordLimits::MaxFrames) + " frames");
        return RecordRead::Error;
    }
    std::string problem;
    if (!ReadFrame(frame, problem)) {
        error = Where(problem);
        return RecordRead::Error;
    }
    ++frames;
    return RecordRead::Frame;
}

// Reads what Append writes after the tag. On false `problem` holds the reason, to which Next adds
// the path and the offset, and the frame may be half filled and must not be played.
bool RunRecordReader::ReadFrame(RecordedFrame& frame, std::string& problem) {
    constexpr const char* cut = "the file ends inside a frame";
    uint16_t width = 0, height = 0;
    uint8_t flags = 0;
    if (!ReadValue(frame.deltaTime) || !ReadValue(width) || !ReadValue(height) || !ReadValue(flags)) return problem = cut, false;
    if (!std::isfinite(frame.deltaTime) || frame.deltaTime <= 0 || frame.deltaTime > RunRecordLimits::MaxFrameLength) {
        return problem = "a frame length out of (0, 1] seconds", false;
    }
    if (width < 1 || height < 1 || width > RunRecordLimits::MaxScreenSide || height > RunRecordLimits::MaxScreenSide) {
        return problem = "a screen size out of 1.." + std::to_string(RunRecordLimits::MaxScreenSide), false;
    }
    // Refuses the bits 16 to 128: a value of 17 fails although its lowest bit is known.
    if (flags & ~KnownFlags) return problem = "unknown frame flags", false;
    frame.screenWidth = width;
    frame.screenHeight = height;
    // The caller may pass the same frame again and again, so the focus, the input and the press
    // count are reset. Old names may stay in `presses`; those from `pressCount` on mean nothing.
    frame.focus.reset();
    if (flags & FocusChanged) frame.focus = (flags & FocusGained) != 0;
    InputSnapshot& input = frame.input;
    input = InputSnapshot{};
    input.backPressed = (flags & BackPressed) != 0;
    frame.pressCount = 0;
    if (flags & ButtonsPressed) {
        uint8_t count = 0;
        if (!ReadValue(count)) return problem = cut, false;
        // This bound also guards the index into `presses`, which has room for MaxPresses names.
        if (count < 1 || count > RunRecordLimits::MaxPresses) {
            return problem = "a frame pressing " + std::to_string(count) + " buttons, not 1.." + std::to_string(RunRecordLimits::MaxPresses), false;
        }
        for (uint8_t i = 0; i < count; ++i) {
            if (!ReadText(frame.presses[i])) return problem = "a button's name cut or past " + std::to_string(RunRecordLimits::MaxText) + " bytes", false;
        }
        frame.pressCount = count;
    }

    uint8_t keys[3][KeyBytes];
    // One byte for each mouse set, so none may grow past 8 buttons without a change here; TakeBits
    // would read beyond its byte.
    uint8_t mouse[3];
    if (!Read(keys, sizeof keys) || !Read(mouse, sizeof mouse)) return problem = cut, false;
    bool bitsSound = TakeBits(keys[0], input.keysHeld) && TakeBits(keys[1], input.keysPressed) && TakeBits(keys[2], input.keysReleased);
    bitsSound = bitsSound && TakeBits(&mouse[0], input.mouseHeld) && TakeBits(&mouse[1], input.mousePressed) &&
                TakeBits(&mouse[2], input.mouseReleased);
    if (!bitsSound) return problem = "a key or button past the known ones", false;
    for (Vector2* value : {&input.mousePosition, &input.mouseDelta, &input.scrollDelta, &input.leftStick, &input.rightStick}) {
        if (!ReadValue(value->x) || !ReadValue(value->y)) return problem = cut, false;
        if (!Sound(*value)) return problem = "a pointer or stick value that is not a finite number within bounds", false;
    }
    uint8_t touchCount = 0;
    if (!ReadValue(touchCount)) return problem = cut, false;
    // Has to come before the loop, which indexes the fixed array of touches by this count.
    if (touchCount > InputSnapshot::MaxTouches) return problem = "more than " + std::to_string(InputSnapshot::MaxTouches) + " touches", false;
    input.touchCount = touchCount;
    for (int i = 0; i < touchCount; ++i) {
        Touch& touch = input.touches[static_cast<size_t>(i)];
        int32_t finger = 0;
        uint8_t phase = 0;
        if (!ReadValue(finger) || !ReadValue(touch.position.x) || !ReadValue(touch.position.y) || !ReadValue(touch.deltaPosition.x) ||
            !ReadValue(touch.deltaPosition.y) || !ReadValue(phase)) {
            return problem = cut, false;
        }
        if (!Sound(touch.position) || !Sound(touch.deltaPosition)) return problem = "a touch that is not a finite point within bounds", false;
        // Relies on Canceled being the highest phase. One added after it would be refused until
        // this bound moves.
        if (phase > static_cast<uint8_t>(TouchPhase::Canceled)) return problem = "an unknown touch phase", false;
        touch.fingerId = finger;
        touch.phase = static_cast<TouchPhase>(phase);
    }
    return true;
}

} // namespace ng
