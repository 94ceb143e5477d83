/*
 * Feeds the level parser texts and files and checks either the level it builds or the exact place
 * and wording of its refusal. Parse works on text in memory and uses the given name just as a
 * label, while Load first has to accept the file itself. Small builders produce grids and object
 * lists of a chosen size, so the expected line numbers can be worked out from the arguments. A
 * refusal leaves the level empty and fills the error, so tests check the level before using
 * either.
 */
#include "game/scenes/LevelFile.h"

#include "game/scenes/LevelLimits.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace ng;

namespace {

// The smallest level used here with an object in it. Its final "end" closes the objects, the
// earlier one the floor.
const char* Minimal = R"(nightglass-level 1
name Box
floor 0 height 0
|####|
|#@b#|
|####|
end
objects
monster name=Daruro floor=0 at=1,1 # a comment
end
)";

TEST(LevelFile, ReadsFloorsMarkersAndObjects) {
    const LevelParseResult result = LevelParser::Load(NIGHTGLASS_TEST_LEVELS "/tiny.level");
    ASSERT_TRUE(result.level) << result.error.Describe();
    // Refers into the result, which must stay in scope as long as the level is used.
    const LevelFile& level = *result.level;
    EXPECT_EQ(level.name, "Tiny");
    ASSERT_EQ(level.floors.size(), 2u);
    EXPECT_FLOAT_EQ(level.floors[1].height, 3.2f);
    EXPECT_FLOAT_EQ(level.floor1, 2.5f);
    EXPECT_FLOAT_EQ(level.floor2, 5.7f);
    const LevelFloor& ground = *level.Floor(0);
    EXPECT_EQ(ground.columns, 12);
    EXPECT_EQ(ground.rows, 9);
    // Cells are addressed by column, then row, both from zero: 10 in the stairs' (10, 3) can only
    // be a column, as the floor has 12 columns and 9 rows.
    EXPECT_EQ(ground.At(4, 2).kind, CellKind::Door);
    EXPECT_EQ(ground.At(2, 8).kind, CellKind::Exit);
    EXPECT_EQ(ground.At(10, 3).kind, CellKind::Stairs);
    EXPECT_EQ(ground.At(10, 3).stairsDirection, Direction::North);
    // A letter in the grid is kept as a marker on a cell that otherwise counts as plain floor.
    EXPECT_EQ(ground.At(7, 2).marker, 'b');
    EXPECT_EQ(ground.At(7, 2).kind, CellKind::Floor);
    // The cell directly above the stairs is open, so the two floors have to be drawn to match.
    EXPECT_EQ(level.Floor(1)->At(10, 3).kind, CellKind::Void);
    ASSERT_EQ(level.objects.size(), 4u);
    EXPECT_EQ(level.objects[0].type, "monster");
    EXPECT_EQ(level.objects[0].GetOr("name", ""), "Daruro");
    EXPECT_EQ(level.objects[1].GetCellPoint("entry"), (std::pair<float, float>{6, 2}));
}

TEST(LevelFile, MalformedFilesNameTheLineAndColumn) {
    struct Case {
        const char* text;
        int line, column;
        const char* says;
    };
    // Lines and columns count from 1. In "bag floor=0 at=9,9" the first two words and their spaces
    // take 12 characters, so at= is reported at column 13. What is missing from the file as a
    // whole, such as the name, is reported at 1:1.
    const Case cases[] = {
        {"name Box\n", 1, 1, "starts with \"nightglass-level"},
        {"nightglass-level 9\n", 1, 18, "newer than this game reads"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|#?#|\nend\n", 4, 3, "unknown grid character '?'"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n  #..#\nend\n", 4, 3, "between two '|'"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|#|\n", 4, 1, "has no \"end\""},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|#|\nend\nobjects\nbag floor=0 at=9,9\nend\n", 7, 13, "inside floor 0's grid"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|#|\nend\nobjects\nbag floor=3 at=0,0\nend\n", 7, 5, "floor 3 is not drawn"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|#|\nend\nobjects\nbag floor=0 at=0,0 loose\nend\n", 7, 20, "key=value"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|#|\nend\nobjects\nbag floor=0\nend\n", 7, 1, "needs at="},
        {"nightglass-level 1\nname Box\nteleport now\n", 3, 1, "unknown keyword \"teleport\""},
        {"nightglass-level 1\nfloor 0 height 0\n|#|\nend\n", 1, 1, "has no \"name\""},
        {"nightglass-level 1\nname Box\nfloor-starts 5 2\n", 3, 1, "rising"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|#H#|\nend\n", 4, 3, "two 'H' cells side by side"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|#HHH#|\nend\n", 4, 4, "two 'H' cells side by side"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|#HH#|\n|.HH.|\nend\n", 4, 3, "two 'H' cells side by side"},
    };
    for (const Case& c : cases) {
        const LevelParseResult result = LevelParser::Parse(c.text, "broken.level");
        ASSERT_FALSE(result.level) << c.text;
        EXPECT_EQ(result.error.line, c.line) << c.text;
        EXPECT_EQ(result.error.column, c.column) << c.text;
        EXPECT_NE(result.error.message.find(c.says), std::string::npos) << result.error.Describe();
        // rfind with position 0 can match at the start only, so this tests that the message begins
        // with the label.
        EXPECT_EQ(result.error.Describe().rfind("broken.level:", 0), 0u);
    }
}

// A level of one floor `columns` x `rows` with its start, then `rest` (more keywords, floors, objects).
std::string Box(int columns, int rows, const std::string& rest = {}) {
    std::string text = "nightglass-level 1\nname Box\nfloor 0 height 0\n";
    // The first row gives one cell to '@' and fills the other columns - 1 with dots, so `columns`
    // must be at least 1.
    for (int r = 0; r < rows; ++r) text += (r == 0 ? "|@" : "|.") + std::string(static_cast<size_t>(columns - 1), '.') + "|\n";
    return text + "end\n" + rest;
}

// `count` open floors of `columns` x `rows` from index `first` up, 3 m apart.
std::string Floors(int first, int count, int columns, int rows) {
    // Each floor takes rows + 2 lines. None has a player start, since the one in Box must remain
    // the only one.
    std::string text;
    for (int f = first; f < first + count; ++f) {
        text += "floor " + std::to_string(f) + " height " + std::to_string(f * 3) + "\n";
        for (int r = 0; r < rows; ++r) text += "|" + std::string(static_cast<size_t>(columns), '.') + "|\n";
        text += "end\n";
    }
    return text;
}

std::string Objects(int count, const std::string& line) {
    std::string text = "objects\n";
    for (int i = 0; i < count; ++i) text += line + "\n";
    return text + "end\n";
}

TEST(LevelFile, HostileFilesAreRefusedAtTheirLineWithTheLimit) {
    struct Case {
        std::string text;
        int line, column;
        const char* says;
    };
    // Two settings here and fifteen from the loop make 17, one over the limit.
    std::string manySettings = "clock floor=0 at=1,1";
    for (int i = 0; i < 15; ++i) manySettings += " k" + std::to_string(i) + "=1";
    // rfind gives the zero-based index of the last space, 94. One step leads to the setting's
    // first letter and one more to a column counted from 1, which is 96.
    const int seventeenth = static_cast<int>(manySettings.rfind(' ')) + 2;
    const Case cases[] = {
        {Box(300, 2), 4, 258, "the grid is 300 columns wide; the limit is 256"},
        {Box(3, 257), 260, 1, "floor 0 has more than 256 rows; the limit is 256"},
        {Box(3, 2, "# " + std::string(2000, '-') + "\n"), 7, 1025, "the line is 2002 characters long; the limit is 1024"},
        {Box(200, 200, Floors(1, 1, 200, 200)), 205, 1, "the floors so far hold 80000 cells; the limit is 65536"},
        {Box(3, 2, Floors(1, 8, 3, 1)), 28, 1, "the limit is 8 floors"},
        {Box(3, 2, "floor 99 height 3\n"), 7, 7, "floor 99 is out of range; the limit is -8 to 8"},
        {Box(70, 2, "cell-size 4\n"), 3, 1, "floor 0 reaches 280 m across (70 x 2 cells of 4 m); the limit is 256 m"},
        {Box(3, 2, "cell-size nan\n"), 7, 11, "cell-size takes a finite number, not \"nan\""},
        {Box(3, 2, "wall-height 0\n"), 7, 13, "wall-height is 0; the limit is 1 to 10"},
        {Box(3, 2, "floor-starts -inf 5\n"), 7, 14, "floor 1's start takes a finite number, not \"-inf\""},
        {Box(3, 2, "floor 1 height inf\n"), 7, 16, "the floor's height takes a finite number"},
        {Box(3, 2, "floor 1 height 1e9\n"), 7, 16, "the floor's height is 1e9; the limit is -100 to 100"},
        {Box(3, 2, "floor 1 height 1e99\n"), 7, 16, "the floor's height takes a finite number"},
        {Box(3, 2, Objects(1, "portal floor=0 at=nan,1")), 8, 16, "at= must be <column>,<row> inside floor 0's grid"},
        {Box(3, 2, Objects(1, "light floor=0 at=1,1 range=1e30")), 8, 28, "the light's range is 1e30; the limit is 0 to 50"},
        {Box(3, 2, Objects(1, "light floor=0 at=1,1 intensity=inf")), 8, 32, "the light's intensity takes a finite number"},
        {Box(3, 2, Objects(1, manySettings)), 8, seventeenth, "\"clock\" has 17 settings; the limit is 16"},
        {Box(3, 2, Objects(1025, "rat floor=0 at=1,1")), 1032, 1, "the limit is 1024 objects"},
        {Box(3, 2, "name " + std::string(100, 'x') + "\n"), 7, 6, "the name is 100 characters long; the limit is 64"},
        {Box(3, 2, "name Bo\x1b[2Jx\n"), 7, 6, "a name is printable ASCII"},
        {Box(3, 2, "floor 1 height 3\n|@.|\n|.@|\nend\n"), 8, 2, "a second player start ('@')"},
        {"nightglass-level 1\nname Box\nfloor 0 height 0\n|...|\nend\n", 1, 1, "the level has no player start ('@')"},
    };
    for (const Case& c : cases) {
        const LevelParseResult result = LevelParser::Parse(c.text, "hostile.level");
        ASSERT_FALSE(result.level) << c.says;
        EXPECT_EQ(result.error.line, c.line) << result.error.Describe();
        EXPECT_EQ(result.error.column, c.column) << result.error.Describe();
        EXPECT_NE(result.error.message.find(c.says), std::string::npos) << result.error.Describe();
    }
    // Within every limit the same shapes read.
    for (const std::string& text : {Box(256, 2), Box(3, 256), Box(256, 128, Floors(1, 1, 256, 128)), Box(64, 2, "cell-size 4\n"), Box(3, 2, Floors(1, 7, 3, 1)),
                                    Box(3, 2, Objects(1024, "light floor=0 at=1,1 range=50 intensity=10"))}) {
        // Several of these sit exactly on a limit, so an off-by-one comparison would refuse them:
        // two floors of 256 x 128 make 65536 cells, 64 columns of 4 m make 256 m, and Box with
        // seven more floors makes eight.
        const LevelParseResult result = LevelParser::Parse(text, "big.level");
        EXPECT_TRUE(result.level) << result.error.Describe();
    }
}

TEST(LevelFile, OnlyARegularFileWithinTheSizeLimitIsRead) {
    const test::TempFolder folder;
    const auto at = [&](const char* name) { return folder.Path() / name; };
    {
        // The inner block closes the stream, so the whole file is on disk before it is loaded.
        std::ofstream huge(at("huge.level"), std::ios::binary);
        // The newlines alone fill the limit and the box goes over it, so the size is the reason
        // for the refusal and not the content.
        huge << Box(3, 2) << std::string(LevelLimits::MaxFileBytes, '\n');
    }
    // A plain open of a pipe for reading waits for a writer, so a loader that opened it before
    // looking at its type could hang the test instead of failing it.
    ASSERT_EQ(mkfifo(at("pipe.level").c_str(), 0600), 0);
    std::filesystem::create_directory(at("folder.level"));
    std::filesystem::create_symlink(at("loop.level"), at("loop.level"));
    struct Case {
        const char* file;
        const char* says;
    };
    const Case cases[] = {
        {"huge.level", "bytes; the limit is 1048576 bytes"},
        {"pipe.level", "not a regular file (a special file)"},
        {"folder.level", "not a regular file (a folder)"},
        {"loop.level", "not a regular file (a symbolic link)"},
        {"missing.level", "no such level file"},
    };
    for (const Case& c : cases) {
        const LevelParseResult result = LevelParser::Load(at(c.file));
        ASSERT_FALSE(result.level) << c.file;
        // The path is followed directly by the message, with no line or column, because these
        // files are refused as files and not for something in their text.
        EXPECT_EQ(result.error.Describe().rfind(at(c.file).string() + ": ", 0), 0u) << result.error.Describe();
        EXPECT_NE(result.error.message.find(c.says), std::string::npos) << result.error.Describe();
    }
}

TEST(LevelFile, UnknownObjectTypesAndSettingsStillRead) {
    // Newer levels may carry objects and settings this build does not know yet.
    std::string text = Minimal;
    // Searching from the back finds the "end" of the objects; the first "end" closes the floor,
    // and the clock would land outside the object list.
    text.insert(text.rfind("end"), "clock floor=0 at=1,1 chime=loud\n");
    const LevelParseResult result = LevelParser::Parse(text, "box.level");
    ASSERT_TRUE(result.level) << result.error.Describe();
    // The new line was put after the monster, so the clock is the last object. Its unknown setting
    // is kept as text and can be asked for by name.
    EXPECT_EQ(result.level->objects.back().type, "clock");
    EXPECT_EQ(result.level->objects.back().GetOr("chime", ""), "loud");
}

TEST(LevelFile, TheMansionReads) {
    // The macro is a string literal that the compiler joins with the file name, so the test reads
    // the game's own mansion and not a copy made for testing.
    const LevelParseResult result = LevelParser::Load(NIGHTGLASS_CONTENT_LEVELS "/mansion.level");
    ASSERT_TRUE(result.level) << result.error.Describe();
    EXPECT_EQ(result.level->name, "Mansion");
    EXPECT_EQ(result.level->floors.size(), 4u) << "a basement and three floors";
}

} // namespace
