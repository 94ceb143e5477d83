#include "game/scenes/LevelFile.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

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
    const LevelFile& level = *result.level;
    EXPECT_EQ(level.name, "Tiny");
    ASSERT_EQ(level.floors.size(), 2u);
    EXPECT_FLOAT_EQ(level.floors[1].height, 3.2f);
    EXPECT_FLOAT_EQ(level.floor1, 2.5f);
    EXPECT_FLOAT_EQ(level.floor2, 5.7f);
    const LevelFloor& ground = *level.Floor(0);
    EXPECT_EQ(ground.columns, 12);
    EXPECT_EQ(ground.rows, 9);
    EXPECT_EQ(ground.At(4, 2).kind, CellKind::Door);
    EXPECT_EQ(ground.At(2, 8).kind, CellKind::Exit);
    EXPECT_EQ(ground.At(10, 3).kind, CellKind::Stairs);
    EXPECT_EQ(ground.At(10, 3).stairsDirection, Direction::North);
    EXPECT_EQ(ground.At(7, 2).marker, 'b');
    EXPECT_EQ(ground.At(7, 2).kind, CellKind::Floor);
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
        EXPECT_EQ(result.error.Describe().rfind("broken.level:", 0), 0u);
    }
}

TEST(LevelFile, UnknownObjectTypesAndSettingsStillRead) {
    // Newer levels may carry objects and settings this build does not know yet.
    std::string text = Minimal;
    text.insert(text.rfind("end"), "clock floor=0 at=1,1 chime=loud\n");
    const LevelParseResult result = LevelParser::Parse(text, "box.level");
    ASSERT_TRUE(result.level) << result.error.Describe();
    EXPECT_EQ(result.level->objects.back().type, "clock");
    EXPECT_EQ(result.level->objects.back().GetOr("chime", ""), "loud");
}

TEST(LevelFile, TheMansionReads) {
    const LevelParseResult result = LevelParser::Load(NIGHTGLASS_CONTENT_LEVELS "/mansion.level");
    ASSERT_TRUE(result.level) << result.error.Describe();
    EXPECT_EQ(result.level->name, "Mansion");
    EXPECT_EQ(result.level->floors.size(), 4u) << "a basement and three floors";
}

} // namespace
