// Recorded runs read back: what was written comes back bit for bit, a file that stops
// after a whole frame (the game died) still plays, and damaged or foreign files are
// refused with one line naming the place.

#include "app/common/RunRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace ng {
namespace {

// Writes recordings to a temporary folder through RunRecordWriter and reads them back through
// RunRecordReader, comparing fields or expecting a certain refusal. One sample start and two
// sample frames, a busy and a quiet one, feed the tests. A reader is opened first, which checks
// the run's start, and then Next is called until it returns something other than a frame: End, Cut
// or Error. For damage, a good file is read as raw bytes, changed at a computed offset and written
// out again.
RunStart SomeStart() {
    RunStart start;
    // The reader refuses a recording whose build id is not this build's, so the sample start has
    // to carry the real one to be opened at all.
    start.buildId = BuildId();
    start.seed = 77;
    start.level = "Mansion";
    start.enemy = "Dog";
    start.mode = "HALLOWEEN";
    start.difficulty = "Hard";
    start.cameraMode = "third";
    start.character = "female";
    start.platform = "Desktop";
    start.sensitivity = 1.75f;
    start.dynamicJoystick = true;
    start.tutorialFinished = false;
    start.online = false;
    // More digits than a float can hold: the exact comparison after reading passes only if the
    // clock's time is kept as a double. It also differs from unscaledTime, so swapping the two
    // would show.
    start.clock.time = 12.345678901234;
    start.clock.unscaledTime = 13.5;
    start.clock.deltaTime = 0.016f;
    start.clock.unscaledDeltaTime = 0.017f;
    start.clock.timeScale = 0.5f;
    start.clock.frameCount = 740;
    return start;
}

// A busy frame: keys, buttons, the pointer, sticks, two fingers, a focus change, presses.
RecordedFrame BusyFrame() {
    RecordedFrame frame;
    // One sixtieth has no exact binary form, so a length rounded to a float or to a few decimals
    // on the way would no longer compare equal.
    frame.deltaTime = 1.0 / 60.0;
    frame.screenWidth = 1280;
    frame.screenHeight = 720;
    frame.focus = false;
    InputSnapshot& input = frame.input;
    input.keysHeld.set(KeyIndex(KeyCode::W));
    input.keysHeld.set(KeyIndex(KeyCode::JoystickDpadRight)); // the last key there is
    input.keysPressed.set(KeyIndex(KeyCode::LeftShift));
    input.keysReleased.set(KeyIndex(KeyCode::E));
    input.mouseHeld.set(0);
    input.mousePressed.set(4);
    input.mouseReleased.set(1);
    input.mousePosition = {640.25f, 359.5f};
    // The small number is 1/1024, which a float holds exactly, and the negative one beside it
    // checks that signs survive.
    input.mouseDelta = {-3.125f, 0.0009765625f};
    input.scrollDelta = {0, -1};
    input.leftStick = {0.25f, -1};
    input.rightStick = {-0.5f, 0.75f};
    input.touchCount = 2;
    input.touches[0] = {3, {10, 20}, {0.5f, -0.5f}, TouchPhase::Moved};
    // A negative finger id checks that the id is kept signed, and the position is the last pixel
    // of the 1280x720 screen above.
    input.touches[1] = {-7, {1279, 719}, {0, 0}, TouchPhase::Canceled};
    frame.pressCount = 2;
    frame.presses[0] = "EyeButton";
    frame.presses[1] = "MeatButton";
    return frame;
}

// A frame with nothing but its length and screen (no presses, no fingers).
RecordedFrame QuietFrame() {
    RecordedFrame frame;
    frame.deltaTime = 0.0333;
    frame.screenWidth = 320;
    frame.screenHeight = 180;
    frame.input.backPressed = true;
    return frame;
}

// Compares with exact equality throughout, floats included, since a replay must be fed the very
// numbers the run had.
void ExpectSame(const RecordedFrame& read, const RecordedFrame& written) {
    EXPECT_EQ(read.deltaTime, written.deltaTime);
    EXPECT_EQ(read.screenWidth, written.screenWidth);
    EXPECT_EQ(read.screenHeight, written.screenHeight);
    EXPECT_EQ(read.focus, written.focus);
    const InputSnapshot& a = read.input;
    const InputSnapshot& b = written.input;
    EXPECT_EQ(a.keysHeld, b.keysHeld);
    EXPECT_EQ(a.keysPressed, b.keysPressed);
    EXPECT_EQ(a.keysReleased, b.keysReleased);
    EXPECT_EQ(a.mouseHeld, b.mouseHeld);
    EXPECT_EQ(a.mousePressed, b.mousePressed);
    EXPECT_EQ(a.mouseReleased, b.mouseReleased);
    EXPECT_EQ(a.mousePosition, b.mousePosition);
    EXPECT_EQ(a.mouseDelta, b.mouseDelta);
    EXPECT_EQ(a.scrollDelta, b.scrollDelta);
    EXPECT_EQ(a.leftStick, b.leftStick);
    EXPECT_EQ(a.rightStick, b.rightStick);
    EXPECT_EQ(a.backPressed, b.backPressed);
    // The counts are asserted before their loops, so that no entry is compared when the two sides
    // disagree. Entries past the count are left out, as they are not part of the frame. A failed
    // ASSERT leaves only this function; the calling test goes on with its next frame.
    ASSERT_EQ(a.touchCount, b.touchCount);
    for (int i = 0; i < a.touchCount; ++i) {
        EXPECT_EQ(a.touches[i].fingerId, b.touches[i].fingerId);
        EXPECT_EQ(a.touches[i].position, b.touches[i].position);
        EXPECT_EQ(a.touches[i].deltaPosition, b.touches[i].deltaPosition);
        EXPECT_EQ(a.touches[i].phase, b.touches[i].phase);
    }
    ASSERT_EQ(read.pressCount, written.pressCount);
    for (int i = 0; i < read.pressCount; ++i) EXPECT_EQ(read.presses[i], written.presses[i]);
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take every byte as it is, where formatted ones would skip those that
    // look like white space. A file that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Truncating matters because the damage test writes case after case to one name: a shorter
    // file must not keep the tail of a longer one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(RunRecordTest, WhatIsRecordedComesBackBitForBit) {
    test::TempFolder folder;
    const auto path = folder.Path() / "run.ngr";
    // The quiet frame stands between two busy ones because the reading loop reuses one
    // RecordedFrame: keys, fingers or presses left over from the first frame would show up in the
    // second.
    const std::vector<RecordedFrame> frames = {BusyFrame(), QuietFrame(), BusyFrame()};
    {
        RunRecordWriter writer;
        ASSERT_TRUE(writer.Open(path.string(), SomeStart()));
        for (const RecordedFrame& frame : frames) writer.Append(frame);
        // Finish closes the recording with its end record, which is what lets the last Next below
        // answer End and not Cut.
        writer.Finish();
    }
    RunRecordReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(path.string(), error)) << error;
    const RunStart& start = reader.Start();
    const RunStart wanted = SomeStart();
    EXPECT_EQ(start.seed, wanted.seed);
    EXPECT_EQ(start.level + start.enemy + start.mode + start.difficulty + start.cameraMode + start.character + start.platform,
              wanted.level + wanted.enemy + wanted.mode + wanted.difficulty + wanted.cameraMode + wanted.character + wanted.platform);
    EXPECT_EQ(start.sensitivity, wanted.sensitivity);
    EXPECT_EQ(start.dynamicJoystick, wanted.dynamicJoystick);
    EXPECT_EQ(start.tutorialFinished, wanted.tutorialFinished);
    EXPECT_EQ(start.online, wanted.online);
    EXPECT_EQ(start.clock.time, wanted.clock.time);
    EXPECT_EQ(start.clock.unscaledTime, wanted.clock.unscaledTime);
    EXPECT_EQ(start.clock.timeScale, wanted.clock.timeScale);
    EXPECT_EQ(start.clock.frameCount, wanted.clock.frameCount);
    RecordedFrame frame;
    for (const RecordedFrame& written : frames) {
        ASSERT_EQ(reader.Next(frame, error), RecordRead::Frame) << error;
        ExpectSame(frame, written);
    }
    EXPECT_EQ(reader.Next(frame, error), RecordRead::End) << error;
}

// The writer puts whole frames on disk at each flush: what a crash leaves plays to its last
// frame; a file that stops inside a frame was damaged and is refused.
TEST(RunRecordTest, AFileLeftByACrashPlaysToItsLastWholeFrame) {
    test::TempFolder folder;
    const auto path = folder.Path() / "run.ngr";
    const auto leftBehind = folder.Path() / "crashed.ngr";
    const auto cut = folder.Path() / "cut.ngr";
    {
        RunRecordWriter writer;
        ASSERT_TRUE(writer.Open(path.string(), SomeStart()));
        // Even numbers are quiet and odd ones busy. With a flush at every sixtieth frame, frames 1
        // to 120 are on disk after the loop and the last ten are still held by the writer.
        for (int i = 0; i < 130; ++i) writer.Append(i % 2 ? BusyFrame() : QuietFrame());
        // The copy has to be made while the writer is alive: its destructor completes the
        // recording, and the file would then have all 130 frames and an end.
        std::filesystem::copy_file(path, leftBehind); // the game dies here
    }
    std::vector<uint8_t> bytes = ReadBytes(leftBehind);
    // Five bytes are fewer than even a quiet frame takes, so the cut falls inside the 120th frame
    // and leaves the 119 before it whole.
    bytes.resize(bytes.size() - 5);
    WriteBytes(cut, bytes);

    std::string error;
    RecordedFrame frame;
    RunRecordReader crashed;
    ASSERT_TRUE(crashed.Open(leftBehind.string(), error)) << error;
    RecordRead read;
    while ((read = crashed.Next(frame, error)) == RecordRead::Frame) {}
    // Cut means the file stopped between two frames without an end record; the frames read up to
    // there count as good.
    EXPECT_EQ(read, RecordRead::Cut) << error;
    EXPECT_EQ(crashed.FramesRead(), 120); // two flushes of sixty

    RunRecordReader damaged;
    // Opening reads only the run's start, which is whole here, so the damage comes to light when
    // Next reaches the last frame.
    ASSERT_TRUE(damaged.Open(cut.string(), error)) << error;
    while ((read = damaged.Next(frame, error)) == RecordRead::Frame) {}
    EXPECT_EQ(read, RecordRead::Error);
    EXPECT_NE(error.find("ends inside a frame"), std::string::npos) << error;
    EXPECT_NE(error.find(cut.string()), std::string::npos) << error;
}

// Where things stand in a file of one quiet frame and its end.
struct Layout {
    size_t start = 0; // bytes of the run's start: the frame's tag stands here
    // One bit for each key, rounded up to whole bytes: 100 keys would take 13. The case of a key
    // past the last sets the top bit of the last byte, so it needs a key count that is not a
    // multiple of eight.
    static constexpr size_t KeyBytes = (KeyCodeCount + 7) / 8;
    // Each offset adds the size of what stands before it: a tag of 1 byte, the length as a double
    // of 8, width and height of 2 each, and 1 byte of flags, which puts the keys at start + 14.
    size_t Length() const { return start + 1; }
    size_t Width() const { return start + 9; }
    size_t Flags() const { return start + 13; }
    size_t Keys() const { return start + 14; }
    // Three key sets come first (held, pressed, released), then the same three for the mouse at
    // one byte each.
    size_t Mouse() const { return Keys() + 3 * KeyBytes; }
    size_t Pointer() const { return Mouse() + 3; }
    // Five pairs of floats: pointer position, pointer movement, scroll and the two sticks, 5 x 2 x
    // 4 = 40 bytes.
    size_t Touches() const { return Pointer() + 40; }
    // With no fingers down, the touches are just their count byte, and a frame without presses
    // adds nothing after it.
    size_t End() const { return Touches() + 1; }
};

// The type of the value decides how many bytes are overwritten, so callers name uint16_t or
// uint64_t where a plain literal would be an int. The copy goes through memcpy because the offsets
// need not be aligned for T.
template <typename T>
void Poke(std::vector<uint8_t>& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST(RunRecordTest, DamagedAndForeignFilesAreRefusedWithTheirPlace) {
    test::TempFolder folder;
    const auto good = folder.Path() / "good.ngr";
    Layout layout;
    {
        RunRecordWriter writer;
        ASSERT_TRUE(writer.Open(good.string(), SomeStart()));
        // Open has already put the whole start on disk, so the file's size at this moment is the
        // offset of the first frame.
        layout.start = std::filesystem::file_size(good);
        RecordedFrame frame = QuietFrame();
        frame.input.backPressed = false;
        writer.Append(frame);
    }
    const std::vector<uint8_t> original = ReadBytes(good);
    // The end record is a tag and a count of 8 bytes, 9 in all; the writer's destructor wrote it,
    // as Finish is not called here. If the format changes, this stops the test before the cases
    // below damage the wrong bytes.
    ASSERT_EQ(original.size(), layout.End() + 9);

    struct Case {
        const char* what;
        // Some of these hold the layout by reference, so its start must be measured before they
        // run.
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* refusal; // a piece of the one line
    };
    // A finite float, so the refusal has to come from the bound on the value and not from a check
    // for infinity.
    const float huge = 1e30f;
    // The fixed offsets lie in the run's start: byte 0 opens the file's mark, byte 8 the format
    // number, bytes 10 and 11 hold the length of the build id and byte 12 is its first character.
    const Case cases[] = {
        {"not a recording", [](auto& b) { b[0] = 'X'; }, "not a recorded run"},
        {"another format", [](auto& b) { b[8] = 9; }, "recording format 9"},
        {"another build", [](auto& b) { b[12] = 'X'; }, "this is nightglass"},
        {"a build id past its bound", [](auto& b) { Poke<uint16_t>(b, 10, 0xFFFF); }, "longer than 128 bytes"},
        {"a frame of no length", [&](auto& b) { Poke(b, layout.Length(), 0.0); }, "frame length"},
        {"a frame of no number", [&](auto& b) { Poke(b, layout.Length(), std::numeric_limits<double>::quiet_NaN()); }, "frame length"},
        {"a frame of five seconds", [&](auto& b) { Poke(b, layout.Length(), 5.0); }, "frame length"},
        {"a screen of no width", [&](auto& b) { Poke<uint16_t>(b, layout.Width(), 0); }, "screen size"},
        {"unknown flags", [&](auto& b) { b[layout.Flags()] = 0x80; }, "unknown frame flags"},
        {"a key past the last", [&](auto& b) { b[layout.Keys() + Layout::KeyBytes - 1] = 0x80; }, "past the known ones"},
        {"a mouse button past the last", [&](auto& b) { b[layout.Mouse()] = 0x80; }, "past the known ones"},
        {"a pointer far away", [&](auto& b) { Poke(b, layout.Pointer(), huge); }, "finite number within bounds"},
        {"eleven fingers", [&](auto& b) { b[layout.Touches()] = 11; }, "more than 10 touches"},
        {"an unknown record", [&](auto& b) { b[layout.start] = 'Z'; }, "unknown record"},
        {"an end that miscounts", [&](auto& b) { Poke<uint64_t>(b, layout.End() + 1, 5); }, "counts 5 frames"},
        {"something after the end", [](auto& b) { b.push_back(0); }, "after the end"},
        {"a start cut short", [&](auto& b) { b.resize(layout.start - 3); }, "start is cut"},
    };
    for (const Case& c : cases) {
        // Every case damages a fresh copy, so exactly one thing is wrong in each file.
        std::vector<uint8_t> bytes = original;
        c.damage(bytes);
        const auto path = folder.Path() / "damaged.ngr";
        WriteBytes(path, bytes);
        std::string error;
        RunRecordReader reader;
        // Damage in the start is refused by Open, damage further on by Next. Both leave their line
        // in the same string, so the checks after this block serve either way.
        if (reader.Open(path.string(), error)) {
            RecordedFrame frame;
            RecordRead read;
            while ((read = reader.Next(frame, error)) == RecordRead::Frame) {}
            EXPECT_EQ(read, RecordRead::Error) << c.what;
        }
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": one line";
    }
    // A foreign build is named beside this one, so the player knows which build to use.
    std::vector<uint8_t> foreign = original;
    foreign[12] = 'X';
    WriteBytes(folder.Path() / "foreign.ngr", foreign);
    std::string error;
    RunRecordReader reader;
    EXPECT_FALSE(reader.Open((folder.Path() / "foreign.ngr").string(), error));
    EXPECT_NE(error.find("recorded by nightglass X"), std::string::npos) << error;
    EXPECT_NE(error.find(BuildId()), std::string::npos) << error;
}

TEST(RunRecordTest, OnlyRegularFilesAreRead) {
    test::TempFolder folder;
    std::string error;
    RunRecordReader reader;
    // The folder itself is given as the recording. Some systems let a folder be opened for reading
    // and fail only at the first read, so the refusal is expected from Open already.
    EXPECT_FALSE(reader.Open(folder.Path().string(), error));
    EXPECT_NE(error.find("not a readable file"), std::string::npos) << error;
}

} // namespace
} // namespace ng
