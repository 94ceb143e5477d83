/*
 * Runs the level validator over whole levels, from parsed text to the finished report. Validate
 * does the same steps for each test: it builds the geometry, makes a navigation mesh from it and
 * hands level, geometry and mesh to the check. The tests then look for fragments of the problem
 * texts, so the wording of those messages is part of what is tested here. The shipped Mansion has
 * to come through without a problem, while the small written-out levels each provoke particular
 * ones.
 */
#include "engine/navigation/NavMesh.h"
#include "game/scenes/LevelNavigation.h"
#include "game/scenes/LevelValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace ng;

namespace {

struct Checked {
    LevelReport report;
    int polygons = 0;
};

// The engine and the mesh live only for this call, so the number of polygons is copied out beside
// the report for tests that want to know whether a mesh was built.
Checked Validate(const LevelParseResult& parsed) {
    EXPECT_TRUE(parsed.level) << parsed.error.Describe();
    Engine engine;
    NavMesh navMesh(engine);
    const LevelGeometry geometry = LevelGeometry::Build(*parsed.level);
    const NavMeshBuildResult built = navMesh.Build(LevelNavigationGeometry(*parsed.level, geometry), LevelNavMeshSettings());
    EXPECT_TRUE(built.ok) << built.error;
    return {LevelValidator::Check(*parsed.level, geometry, navMesh), built.polygons};
}

// One problem containing the text is enough, so a test can name the part it cares about and ignore
// the rest of the sentence.
bool Mentions(const LevelReport& report, std::string_view text) {
    return std::any_of(report.problems.begin(), report.problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

TEST(LevelValidator, TheMansionGivesTheRulesEverythingTheyNeed) {
    const Checked checked = Validate(LevelParser::Load(NIGHTGLASS_CONTENT_LEVELS "/mansion.level"));
    for (const std::string& problem : checked.report.problems) ADD_FAILURE() << problem;
    EXPECT_GE(checked.report.bagSpots[0], 12);
    EXPECT_GE(checked.report.bagSpots[1], 6);
    EXPECT_GE(checked.report.bagSpots[2], 12);
    EXPECT_GE(checked.report.potionSpots, 20);
    EXPECT_GT(checked.report.checkedSpots, 100);
    EXPECT_GT(checked.polygons, 0);
}

TEST(LevelValidator, TheTinyLevelIsReachableButTooSmallForTheRules) {
    const Checked checked = Validate(LevelParser::Load(NIGHTGLASS_TEST_LEVELS "/tiny.level"));
    EXPECT_FALSE(Mentions(checked.report, "cannot be reached"));
    EXPECT_FALSE(Mentions(checked.report, "off the navigation mesh"));
    EXPECT_FALSE(Mentions(checked.report, "stairwell"));
    EXPECT_TRUE(Mentions(checked.report, "eye spots; at least 4"));
    EXPECT_TRUE(Mentions(checked.report, "potion spots; at least 20"));
    EXPECT_TRUE(Mentions(checked.report, "1 portals; at least 2"));
}

TEST(LevelValidator, SealedRoomsAndClosedStairwellsAreReported) {
    // The bag at column 7, row 1 has walls on every side. The stairs fill column 5 from row 3 to
    // row 7, and the upper floor has ordinary floor cells above them instead of a hole.
    const char* text = R"(nightglass-level 1
name Sealed
floor 0 height 0
|#########|
|#@....#b#|
|#.....###|
|#....^#  |
|#....^#  |
|#....^#  |
|#....^#  |
|#....^#  |
|#......# |
|######## |
end
floor 1 height 3.2
|#######|
|#.....#|
|#.....#|
|#.....#|
|#.....#|
|#.....#|
|#.....#|
|#.....#|
|#######|
end
)";
    const Checked checked = Validate(LevelParser::Parse(text, "sealed.level"));
    // A room that small may not even keep a patch of navigation mesh; either way it is reported.
    EXPECT_TRUE(Mentions(checked.report, "MoneyBag (floor 0 at 7,1)")) << checked.report.problems.front();
    // Cell 5,3 lies over the northernmost step, the first closed cell met when the plan is read
    // from the top.
    EXPECT_TRUE(Mentions(checked.report, "stairwell over the stairs is closed at floor 1 at 5,3"));
}

TEST(LevelValidator, MirrorGatesMustBeWalkableAndClearOfEveryMirror) {
    struct Case {
        const char* mirrors;
        // The faulty cases put a gate inside the wall column, put one beside another line's
        // mirror, or leave the entry out.
        const char* says; // nothing when the gates are sound
    };
    const Case cases[] = {
        {"teleport floor=0 at=0.5,2 facing=east entry=3,2\nteleport floor=0 at=9,0.5 facing=south entry=9,3\n", nullptr},
        {"teleport floor=0 at=0.5,2 facing=east entry=0,2\n", "mirror gate (floor 0 at 0,2) is off the navigation mesh"},
        {"teleport floor=0 at=0.5,2 facing=east entry=3,2\nteleport floor=0 at=9,0.5 facing=south entry=1,2\n",
         "closer than 1.0 m to the mirror of line"},
        {"teleport floor=0 at=0.5,2 facing=east\n", "a teleport needs entry="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mirrors);
        // Each mirror line brings its own line break, so the closing "end" starts on a new line.
        const std::string text = std::string("nightglass-level 1\nname Mirrors\nfloor 0 height 0\n"
                                             "|############|\n|#..........#|\n|#.@........#|\n|#..........#|\n|############|\n"
                                             "end\nobjects\n") + c.mirrors + "end\n";
        const Checked checked = Validate(LevelParser::Parse(text, "mirrors.level"));
        // Only problems about gates and teleports count for the sound case, because a plan this
        // bare can be reported for other reasons, such as too few spots.
        const bool gateProblem = Mentions(checked.report, "mirror gate") || Mentions(checked.report, "teleport");
        if (c.says) {
            EXPECT_TRUE(Mentions(checked.report, c.says));
        } else {
            EXPECT_FALSE(gateProblem);
        }
    }
}

} // namespace
