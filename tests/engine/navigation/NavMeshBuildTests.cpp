/*
 * Checks how level geometry and settings become a navigation mesh, and what remains when that
 * fails. Each fixture owns an engine and one mesh object that is built repeatedly, so the tests
 * also cover replacing an earlier mesh. Results are judged from the returned build report, from
 * the mesh's own state and from paths calculated across it. Comparisons between tile sizes and
 * thread counts use those paths, since a bad join between tiles shows up as a longer or incomplete
 * route.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

#include "TestLevels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ng;

namespace {

// The mesh is constructed from the engine, so the engine must stay declared first.
class NavMeshBuildTest : public ::testing::Test {
protected:
    Engine engine;
    NavMesh nav{engine};
};

TEST_F(NavMeshBuildTest, EachTestLevelBuildsWithPolygonsAndATime) {
    const struct {
        const char* name;
        NavMeshGeometry geometry;
    } levels[] = {
        {"flat floor", test::FlatFloor()},
        {"wall with doorway", test::WallWithDoorway()},
        {"floor with box", test::FloorWithBox()},
        {"two floors with ramp", test::TwoFloorsWithRamp()},
    };
    // All levels go through the same mesh object; matching its polygon count with the report shows
    // that no polygons of the previous level were added in.
    for (const auto& level : levels) {
        const NavMeshBuildResult result = nav.Build(level.geometry);
        EXPECT_TRUE(result.ok) << level.name << ": " << result.error;
        EXPECT_GT(result.polygons, 0) << level.name;
        EXPECT_EQ(nav.PolygonCount(), result.polygons) << level.name;
        EXPECT_GT(result.buildMilliseconds, 0.0) << level.name;
        EXPECT_TRUE(result.error.empty()) << level.name;
        EXPECT_TRUE(nav.IsBuilt()) << level.name;
    }
}

TEST_F(NavMeshBuildTest, BadInputFailsWithAReasonAndLeavesNoMesh) {
    // Starts from the default settings and changes one value, so each settings case can fail for a
    // single reason.
    const auto withSettings = [](std::function<void(NavMeshBuildSettings&)> change) {
        NavMeshBuildSettings settings;
        change(settings);
        return settings;
    };
    NavMeshGeometry wallOnly;
    // All four corners lie in the plane z 0, so the quad stands upright and offers nothing to walk
    // on.
    wallOnly.AddQuad({0, 0, 0}, {0, 3, 0}, {5, 3, 0}, {5, 0, 0});
    NavMeshGeometry badIndex = test::FlatFloor();
    badIndex.indices.back() = 99;
    NavMeshGeometry loseIndex = test::FlatFloor();
    loseIndex.indices.pop_back();
    NavMeshGeometry downward; // wound so that its face points down
    // Runs round the corners in the opposite order to an upward-facing quad: along x first, then
    // along z. The winding alone decides that this floor does not count.
    downward.AddQuad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5});

    const struct {
        const char* name;
        NavMeshGeometry geometry;
        NavMeshBuildSettings settings;
        const char* errorMentions;
    } cases[] = {
        {"no triangles", {}, {}, "no triangles"},
        {"index past the vertices", badIndex, {}, "index"},
        {"index count not a multiple of three", loseIndex, {}, "multiple of three"},
        {"only a wall", wallOnly, {}, "no walkable surface"},
        {"floor facing down", downward, {}, "no walkable surface"},
        {"zero cell size", test::FlatFloor(), withSettings([](auto& s) { s.cellSize = 0; }), "cellSize"},
        {"vertical slope limit", test::FlatFloor(), withSettings([](auto& s) { s.agentMaxSlope = 90; }), "agentMaxSlope"},
        {"agent shorter than three cells", test::FlatFloor(), withSettings([](auto& s) { s.agentHeight = 0.1f; }), "agentHeight"},
        {"tile of a few cells", test::FlatFloor(), withSettings([](auto& s) { s.tileSize = 1; }), "tileSize"},
    };
    for (const auto& c : cases) {
        // Puts a good mesh in place before each case; otherwise the checks for an empty mesh below
        // would pass without the failed build having removed anything.
        ASSERT_TRUE(nav.Build(test::FlatFloor()).ok);
        // Capturing starts after the good build, so the message found must come from the failing
        // one.
        LogCapture log;
        const NavMeshBuildResult result = nav.Build(c.geometry, c.settings);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.error.find(c.errorMentions), std::string::npos) << c.name << ": " << result.error;
        EXPECT_EQ(result.polygons, 0) << c.name;
        EXPECT_FALSE(nav.IsBuilt()) << c.name << ": the previous level's mesh must not linger";
        EXPECT_EQ(nav.PolygonCount(), 0) << c.name;
        // The origin is on the flat floor just built, so a hit here would come from the old mesh.
        EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 1)) << c.name;
        EXPECT_TRUE(log.Contains("navigation mesh build failed")) << c.name;
    }
}

TEST_F(NavMeshBuildTest, SmallTilesJoinAtTheirSeams) {
    // The doorway level cut into 4 m tiles: paths must cross many tile seams and still
    // match the single-tile route.
    NavMeshPath whole, tiled;
    NavMeshBuildSettings single;
    // One 32 m tile is larger than the 20 m floor, which gives a route without seams to compare
    // with.
    single.tileSize = 32;
    ASSERT_TRUE(nav.Build(test::WallWithDoorway(), single).ok);
    ASSERT_TRUE(nav.CalculatePath({-8, 0, -8}, {8, 0, 8}, whole));
    NavMeshBuildSettings small;
    small.tileSize = 4;
    const NavMeshBuildResult result = nav.Build(test::WallWithDoorway(), small);
    ASSERT_TRUE(result.ok) << result.error;
    // 20 m in 4 m tiles is 5 by 5. The check is a lower bound, so extra tiles along the border are
    // allowed.
    EXPECT_GE(result.tiles, 25);
    ASSERT_TRUE(nav.CalculatePath({-8, 0, -8}, {8, 0, 8}, tiled));
    EXPECT_EQ(tiled.status, PathStatus::Complete);
    // Polygons are cut differently at tile borders, so corners may shift a little; lengths are
    // compared with 0.3 m of slack instead of point by point.
    EXPECT_NEAR(tiled.Length(), whole.Length(), 0.3f);
}

TEST_F(NavMeshBuildTest, EveryPartitionAndThreadCountGivesAUsableMesh) {
    // Tiles land in their own slots whatever thread built them: the same settings give
    // the same mesh on one thread or many.
    for (const NavMeshPartition partition : {NavMeshPartition::Watershed, NavMeshPartition::Monotone, NavMeshPartition::Layers}) {
        NavMeshBuildSettings settings;
        settings.partition = partition;
        // Ledge filtering is switched on for one of the three partitions, so both values of the
        // setting are built.
        settings.filterLedges = partition == NavMeshPartition::Layers;
        settings.tileSize = 4;
        std::vector<Vector3> firstCorners;
        int firstPolygons = 0;
        // One thread has to come first, because its result is the reference for the run with
        // three.
        for (const int threads : {1, 3}) {
            settings.buildThreads = threads;
            const NavMeshBuildResult result = nav.Build(test::TwoFloorsWithRamp(), settings);
            ASSERT_TRUE(result.ok) << result.error;
            NavMeshPath path;
            ASSERT_TRUE(nav.CalculatePath({2, 0, 2}, {2, test::kUpperY, 18}, path));
            EXPECT_EQ(path.status, PathStatus::Complete) << static_cast<int>(partition);
            if (threads == 1) {
                firstCorners = path.corners;
                firstPolygons = result.polygons;
            } else {
                EXPECT_EQ(result.polygons, firstPolygons) << static_cast<int>(partition);
                // Compares corners exactly, without tolerance: the thread count must not change
                // even the last bit of the result.
                EXPECT_EQ(path.corners, firstCorners) << static_cast<int>(partition);
            }
        }
    }
}

TEST_F(NavMeshBuildTest, ABuildingOfThreeStoreysBuildsInTilesAndLinksItsFloors) {
    const NavMeshBuildResult result = nav.Build(test::ThreeStoreyBuilding());
    ASSERT_TRUE(result.ok) << result.error;
    // Recorded properties go into the test report, where build time and size can be followed
    // without a limit that would fail on a slow machine.
    RecordProperty("buildMilliseconds", std::to_string(result.buildMilliseconds));
    RecordProperty("polygons", result.polygons);
    // 60 / 16 is 3.75 and 40 / 16 is 2.5, which round up to 4 by 3 tiles.
    EXPECT_EQ(result.tiles, 12); // 60 m × 40 m in 16 m tiles
    // From the far room of the ground floor to the far room of the top floor and back.
    const Vector3 ground{55, 0, 35}, top{55, 2 * test::kStoreyHeight, 35};
    NavMeshPath up;
    ASSERT_TRUE(nav.CalculatePath(ground, top, up));
    EXPECT_EQ(up.status, PathStatus::Complete);
    EXPECT_NEAR(up.corners.back().y, top.y, 0.15f);
    // Both ramps stand in the corner room at the origin, so the route crosses the building once on
    // the ground floor and once on the top one. The diagonal is about 58.3 m, which puts the lower
    // bound near 117 m.
    EXPECT_GT(up.Length(), 2 * Vector3::Distance({55, 0, 35}, {5, 0, 5}));
    // Goes the other way, from top to ground, since a link between floors must work in both
    // directions.
    EXPECT_TRUE(nav.IsReachable(top, ground, 0.3f));
}

} // namespace
