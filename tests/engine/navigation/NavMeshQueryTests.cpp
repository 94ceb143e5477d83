/*
 * Asks a built mesh the questions that game code would ask: the nearest walkable point, a path,
 * whether a target can be reached, and where a straight walk is blocked. Each test builds one
 * small level and compares the answers with distances that follow from its geometry. Walkable
 * ground ends one agent radius, 0.3 m, before edges and walls, so many expected numbers are a wall
 * or edge position shifted by that much. The last test repeats the queries under an allocation
 * counter.
 */
#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"

#include "AllocationCounter.h"
#include "TestLevels.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// The mesh is constructed from the engine, so the order of these two members matters.
class NavMeshQueryTest : public ::testing::Test {
protected:
    Engine engine;
    NavMesh nav{engine};

    // Reports the build's own error text; the fatal assertion returns from this helper but does
    // not stop the calling test.
    void Build(const NavMeshGeometry& geometry, NavMeshBuildSettings settings = {}) {
        const NavMeshBuildResult result = nav.Build(geometry, settings);
        ASSERT_TRUE(result.ok) << result.error;
    }
};

TEST_F(NavMeshQueryTest, SamplePositionFindsTheNearestPointWithinReach) {
    Build(test::FlatFloor());
    const struct {
        const char* name;
        Vector3 point;
        float maxDistance;
        bool found;
        Vector3 expected;
    } cases[] = {
        {"on the floor", {2, 0, 3}, 0.5f, true, {2, 0, 3}},
        {"above the floor", {2, 1, 3}, 1.5f, true, {2, 0, 3}},
        {"too far above", {2, 3, 3}, 1.5f, false, {}},
        // The floor ends 0.3 m (the agent radius) inside its 10 m edge.
        {"beside the edge", {11, 0, 0}, 2, true, {9.7f, 0, 0}},
        {"beyond reach of the edge", {13, 0, 0}, 2, false, {}},
    };
    for (const auto& c : cases) {
        const auto hit = nav.SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.found) << c.name;
        // A miss was already compared with the expectation, and there is no hit to inspect.
        if (!hit) continue;
        EXPECT_NEAR(hit->position.x, c.expected.x, 0.12f) << c.name;
        EXPECT_NEAR(hit->position.y, c.expected.y, 0.005f) << c.name << ": the mesh lies on the floor, not a voxel above it";
        EXPECT_NEAR(hit->position.z, c.expected.z, 0.12f) << c.name;
        EXPECT_NEAR(hit->distance, Vector3::Distance(c.point, hit->position), 1e-4f) << c.name;
        EXPECT_LE(hit->distance, c.maxDistance) << c.name;
    }
}

TEST_F(NavMeshQueryTest, SamplePositionPicksTheFloorThePointIsOn) {
    Build(test::TwoFloorsWithRamp());
    // Both samples share x and z and differ in height alone; the lower one is on the floor
    // underneath the mezzanine.
    const auto upper = nav.SamplePosition({5, test::kUpperY + 0.1f, 15}, 1);
    const auto lower = nav.SamplePosition({5, 0.1f, 15}, 1);
    ASSERT_TRUE(upper && lower);
    EXPECT_NEAR(upper->position.y, test::kUpperY, 0.005f);
    EXPECT_NEAR(lower->position.y, 0, 0.005f);
}

TEST_F(NavMeshQueryTest, PathGoesAroundTheWallThroughTheDoorway) {
    Build(test::WallWithDoorway());
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    // The straight line between the ends is blocked by the wall, so besides start and end there
    // must be at least one turn.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(Vector3::Distance(path.corners.front(), {-5, 0, -5}), 0, 0.05f);
    EXPECT_NEAR(Vector3::Distance(path.corners.back(), {-5, 0, 5}), 0, 0.05f);
    // Anywhere it crosses the wall line it is inside the doorway, clear of its jambs.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3 a = path.corners[i - 1], b = path.corners[i];
        // Skips legs with both ends on the same side of the wall line, which also keeps the
        // division below away from zero.
        if ((a.z < 0) == (b.z < 0)) continue;
        // Finds x where the leg meets z 0. From (2, -1) to (4, 3) in x and z, the fraction is 1/4
        // and x is 2.5.
        const float x = a.x + (b.x - a.x) * (-a.z / (b.z - a.z));
        // A clearance of 0.25 m is the 0.3 m radius less 0.05 m of slack for the precision of the
        // mesh.
        EXPECT_GT(x, test::kDoorMinX + 0.25f);
        EXPECT_LT(x, test::kDoorMaxX - 0.25f);
    }
    // Start and target mirror each other across the wall, so the route is about twice the way from
    // the start to the jamb.
    EXPECT_GT(path.Length(), 2 * Vector3::Distance({-5, 0, -5}, {test::kDoorMinX, 0, 0}) - 0.1f);
}

TEST_F(NavMeshQueryTest, PathGoesAroundAnObstacleKeepingTheAgentRadius) {
    Build(test::FloorWithBox());
    NavMeshPath path;
    // Walks 0.2 m off the box's centre line, so one way round is shorter and the route is not a
    // tie.
    ASSERT_TRUE(nav.CalculatePath({-5, 0, 0.2f}, {5, 0, 0.2f}, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    // The box reaches 1 m from the centre; the rectangle adds 0.25 m, slightly less than the agent
    // radius.
    EXPECT_FALSE(test::PathCrossesRect(path, -1.25f, -1.25f, 1.25f, 1.25f));
    EXPECT_GT(path.Length(), 10.0f);
}

TEST_F(NavMeshQueryTest, PathClimbsTheRampToTheUpperFloor) {
    Build(test::TwoFloorsWithRamp());
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({2, 0, 2}, {2, test::kUpperY, 18}, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    EXPECT_NEAR(path.corners.back().y, test::kUpperY, 0.1f);
    // Up the ramp's foot (x 16..19), not straight across under the mezzanine.
    bool usedRamp = false;
    for (const Vector3& corner : path.corners) usedRamp = usedRamp || (corner.x > 15.5f && corner.x < 19.5f);
    EXPECT_TRUE(usedRamp);
}

TEST_F(NavMeshQueryTest, UnreachableOrOffMeshEndsGivePartialOrNoPaths) {
    Build(test::FloorAndIsland());
    NavMeshPath path;
    // Fills the path with stale corners, to show that a calculation replaces old contents instead
    // of adding to them.
    path.corners.assign(5, Vector3{1, 1, 1});
    EXPECT_TRUE(nav.CalculatePath({0, 0, 0}, test::kIslandTop, path));
    EXPECT_EQ(path.status, PathStatus::Partial);
    EXPECT_LT(path.corners.back().x, 10.0f); // stops at the floor's edge
    EXPECT_FALSE(nav.CalculatePath({0, 0, 0}, {40, 0, 0}, path));
    // A failed query also has to reset the path, so that nobody walks the partial route of the
    // call before.
    EXPECT_EQ(path.status, PathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshQueryTest, IsReachableNeedsACompletePathEndingNearTheTarget) {
    Build(test::FloorAndIsland());
    const struct {
        const char* name;
        Vector3 from, to;
        float tolerance;
        bool reachable;
    } cases[] = {
        {"across the floor", {-8, 0, -8}, {8, 0, 8}, 0.3f, true},
        {"isolated platform", {0, 0, 0}, test::kIslandTop, 0.5f, false},
        {"from the platform down", test::kIslandTop, {0, 0, 0}, 0.5f, false},
        {"on the platform", test::kIslandTop, test::kIslandTop + Vector3{0.5f, 0, 0.5f}, 0.3f, true},
        {"past the floor's edge, strict", {0, 0, 0}, {11, 0, 0}, 0.5f, false},
        {"past the floor's edge, lenient", {0, 0, 0}, {11, 0, 0}, 1.5f, true},
        {"far off the mesh", {0, 0, 0}, {40, 0, 0}, 100, false},
    };
    for (const auto& c : cases) EXPECT_EQ(nav.IsReachable(c.from, c.to, c.tolerance), c.reachable) << c.name;
}

TEST_F(NavMeshQueryTest, RaycastStopsAtTheWallAndPassesTheDoorway) {
    Build(test::WallWithDoorway());
    // A returned hit means blocked; an empty result means the straight line is clear.
    const auto blocked = nav.Raycast({-5, 0, -5}, {-5, 0, 5});
    ASSERT_TRUE(blocked);
    EXPECT_NEAR(blocked->position.z, -0.4f, 0.12f); // wall face 0.1 plus the 0.3 radius
    // The ray starts 5 m from the wall line and stops at 0.4 m before it, which leaves 4.6 m. The
    // normal points back towards the start.
    EXPECT_NEAR(blocked->distance, 4.6f, 0.12f);
    EXPECT_NEAR(blocked->normal.z, -1, 0.05f);
    const float doorX = (test::kDoorMinX + test::kDoorMaxX) * 0.5f;
    EXPECT_FALSE(nav.Raycast({doorX, 0, -5}, {doorX, 0, 5}));
    // A ray that starts off the mesh cannot travel at all, and counts as blocked at distance zero.
    const auto offMesh = nav.Raycast({40, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(offMesh);
    EXPECT_EQ(offMesh->distance, 0);
}

TEST_F(NavMeshQueryTest, ReusedPathAllocatesNothing) {
    Build(test::WallWithDoorway());
    NavMeshPath path;
    // Lets the path grow its corner storage before counting starts; the calls in the loop then
    // reuse that capacity.
    ASSERT_TRUE(nav.CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    test::AllocationCounter counter;
    for (int i = 0; i < 20; ++i) {
        nav.CalculatePath({-5, 0, -5}, {-5 + 0.1f * static_cast<float>(i), 0, 5}, path);
        nav.SamplePosition({1, 0, 1}, 1);
        nav.IsReachable({-5, 0, -5}, {5, 0, 5}, 0.5f);
        nav.Raycast({-5, 0, -5}, {5, 0, 5});
    }
    EXPECT_EQ(counter.Count(), 0u);
}

} // namespace
