// What a level's lamps may light and what its storeys hold: a lamp lights its own room up
// to the ceiling, not the room beyond a wall, nor the floor above.

#include "game/scenes/LevelRooms.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

LevelFile Load(const std::string& path) {
    auto result = LevelParser::Load(path);
    EXPECT_TRUE(result.level) << result.error.Describe();
    return result.level ? *result.level : LevelFile{};
}

bool Holds(const BoundingBox& box, Vector3 point) { return box.Overlaps({point, point}); }

TEST(LevelRooms, ALampLightsItsOwnRoomFromFloorToCeilingAndHalfWayIntoItsWalls) {
    const LevelFile level = Load(NIGHTGLASS_TEST_LEVELS "/tiny.level");
    const LevelFloor& ground = *level.Floor(0);
    // The lamp of the tiny level hangs over cell 6,4: the room east of the wall in column 4.
    const auto room = LevelRooms::RoomAround(level, ground, 6, 4);
    ASSERT_TRUE(room);
    struct Case {
        const char* what;
        Vector3 point;
        bool lit;
    };
    const Case cases[] = {
        {"the floor of the room", {8.5f, 0, 5.5f}, true},
        {"the ceiling over it", {8.5f, 2.6f, 5.5f}, true},
        {"the stairs in its corner", {10.5f, 1.5f, 3.5f}, true},
        {"the near face of the wall to the west", {5, 1.3f, 3.5f}, true},
        {"the far face of that wall", {4, 1.3f, 3.5f}, false},
        {"the room beyond the wall", {2.5f, 0, 3.5f}, false},
        {"the floor above, right over the lamp", {6.5f, 3.2f, 4.5f}, false},
        {"the ceiling of a storey below", {6.5f, -0.2f, 4.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Holds(*room, c.point), c.lit);
    }
    EXPECT_FALSE(LevelRooms::RoomAround(level, ground, 4, 1)) << "a wall is no room";
    EXPECT_FALSE(LevelRooms::RoomAround(level, ground, 40, 1)) << "outside the plan";
    EXPECT_FALSE(LevelRooms::RoomAround(level, *level.Floor(1), 10, 3)) << "the hole over the stairs";
}

TEST(LevelRooms, AStoreyRunsFromItsFloorToItsCeilingOverTheWholePlan) {
    const LevelFile level = Load(NIGHTGLASS_TEST_LEVELS "/tiny.level");
    const BoundingBox ground = LevelRooms::Storey(level, *level.Floor(0));
    const BoundingBox upper = LevelRooms::Storey(level, *level.Floor(1));
    EXPECT_TRUE(Holds(ground, {1, 0, 1}));
    EXPECT_TRUE(Holds(ground, {11, 2.6f, 8}));
    EXPECT_FALSE(Holds(ground, {1, 3.2f, 1})) << "the floor above is the next storey's";
    EXPECT_TRUE(Holds(upper, {1, 3.2f, 1}));
    EXPECT_FALSE(ground.Overlaps(upper));
}

// Every lamp of the shipped Mansion hangs in a room of its floor, so each one is held to it.
TEST(LevelRooms, EveryLampOfTheMansionHangsInARoom) {
    const LevelFile level = Load(NIGHTGLASS_CONTENT_LEVELS "/mansion.level");
    int lamps = 0;
    for (const LevelObject& object : level.objects) {
        if (object.type != "light") continue;
        ++lamps;
        const LevelFloor* floor = level.Floor(static_cast<int>(object.GetFloat("floor").value_or(0)));
        const auto at = object.GetCellPoint("at");
        ASSERT_TRUE(floor && at) << "line " << object.line;
        EXPECT_TRUE(LevelRooms::RoomAround(level, *floor, static_cast<int>(at->first), static_cast<int>(at->second)))
            << "line " << object.line;
    }
    EXPECT_GT(lamps, 0);
}

} // namespace
