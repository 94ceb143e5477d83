/*
 * Drives path-following agents through a real engine and navigation mesh, one fixed step at a
 * time, and checks where they end up. The common order is to build a level, spawn an agent, give
 * it a destination and then step, because a destination is only a pending request until a step
 * plans its path. Checks then compare the agent's transform, velocity, remaining distance and path
 * state with the geometry of the test levels. The last test calls the mesh's own step directly, to
 * count heap allocations without the rest of the engine.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

#include "AllocationCounter.h"
#include "TestLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace ng;

namespace {

// A fixed step of 1/60 s makes frame counts stand for seconds: 20 * 60 frames are 20 simulated
// seconds, however long the test really takes.
constexpr float Frame = 1.0f / 60.0f;

class NavMeshAgentTest : public ::testing::Test {
protected:
    Engine engine;
    // Declared after the engine because it is constructed from it; members are destroyed in
    // reverse, so the mesh goes first.
    NavMesh nav{engine};

    // The fatal assertion leaves only this helper, so after a failed build the test body still
    // runs on and its own checks fail too.
    void Build(const NavMeshGeometry& geometry) { ASSERT_TRUE(nav.Build(geometry).ok); }

    // Sets the position before adding the component, so the agent comes into being where the test
    // wants it. The scene makes the object; tests hold a plain pointer and never delete it.
    NavMeshAgent* Spawn(Vector3 at, std::string name = "agent") {
        GameObject* object = engine.ActiveScene().CreateGameObject(std::move(name));
        object->transform().SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }

    void Run(float seconds) {
        // Rounds instead of truncating, since seconds / Frame can land just under a whole number:
        // Run(0.5f) must give 30 frames, not 29.
        for (int frames = static_cast<int>(std::lround(seconds / Frame)); frames > 0; --frames) engine.Step(Frame);
    }

    // Steps until the agent arrives (no path left or stopped short), or the time runs out.
    void RunUntilArrived(NavMeshAgent* agent, float seconds) {
        // Running out of time is not reported here, so callers must check the position afterwards.
        for (int frames = static_cast<int>(seconds / Frame); frames > 0; --frames) {
            engine.Step(Frame);
            if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance) return;
        }
    }

    static Vector3 At(NavMeshAgent* agent) { return agent->transform().Position(); }
};

TEST_F(NavMeshAgentTest, ClimbsTheRampToADestinationOnTheUpperFloor) {
    Build(test::TwoFloorsWithRamp());
    NavMeshAgent* agent = Spawn({2, 0, 2});
    // The target lies almost straight above the start area's far side, on the mezzanine, so the
    // agent has to go over to the ramp at x 16 to 19 and come back.
    const Vector3 target{2, test::kUpperY, 18};
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance())) << "no path yet, so no distance";
    engine.Step(Frame);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), PathStatus::Complete);
    NavMeshPath planned;
    ASSERT_TRUE(nav.CalculatePath({2, 0, 2}, target, planned));
    // The agent has already walked for one frame when this is read, so the independently planned
    // length is reduced by that frame's movement.
    EXPECT_NEAR(agent->remainingDistance(), planned.Length() - agent->velocity().Magnitude() * Frame, 0.05f);

    float last = agent->remainingDistance();
    float highest = 0;
    // The ramp ends at z 10 and rises at 30°, so its foot lies height / tan 30° before that, the
    // same sum the level builder uses.
    const float rampFoot = 10 - test::kUpperY / std::tan(30.0f * Mathf::Deg2Rad);
    for (int frame = 0; frame < 20 * 60 && agent->hasPath(); ++frame) {
        engine.Step(Frame);
        // Remaining distance may shrink or hold but not grow, beyond rounding; a rise would mean a
        // detour or a step backwards.
        ASSERT_LE(agent->remainingDistance(), last + 1e-3f) << "frame " << frame;
        last = agent->remainingDistance();
        const Vector3 at = At(agent);
        ASSERT_TRUE(nav.SamplePosition(at, 0.1f)) << "left the surface at frame " << frame;
        // Keeps 0.3 m away from the ramp's sides, foot and top, where the surface meets other
        // floors and the plain slope formula need not hold.
        if (at.x > 16.3f && at.x < 18.7f && at.z > rampFoot + 0.3f && at.z < 9.7f) {
            EXPECT_NEAR(at.y, (at.z - rampFoot) * std::tan(30.0f * Mathf::Deg2Rad), 0.06f) << "feet on the ramp, z " << at.z;
        }
        highest = std::max(highest, at.y);
    }
    EXPECT_LT(agent->remainingDistance(), 0.5f);
    EXPECT_LT(Vector3::Distance(At(agent), target), 0.1f);
    EXPECT_NEAR(highest, test::kUpperY, 0.1f);
    EXPECT_FALSE(agent->hasPath()) << "a finished path is used up";
    EXPECT_EQ(agent->remainingDistance(), 0);
    // One more step separates the arrival frame, which may still have moved the agent, from the
    // state at rest.
    engine.Step(Frame);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
}

TEST_F(NavMeshAgentTest, WalksThroughTheDoorwayRatherThanIntoTheWall) {
    Build(test::WallWithDoorway());
    NavMeshAgent* agent = Spawn({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    float wallCrossingX = 0;
    // Pending counts as under way: before the first step there is no path yet, and testing hasPath
    // alone would end the loop at once.
    for (int frame = 0; frame < 20 * 60 && (agent->pathPending() || agent->hasPath()); ++frame) {
        const Vector3 before = At(agent);
        engine.Step(Frame);
        // The wall runs along z 0, so a change of sign between two frames marks the crossing, and
        // x there must lie between the door jambs.
        if (before.z < 0 && At(agent).z >= 0) wallCrossingX = At(agent).x;
    }
    EXPECT_LT(Vector3::Distance(At(agent), {-5, 0, 5}), 0.1f);
    EXPECT_GT(wallCrossingX, test::kDoorMinX);
    EXPECT_LT(wallCrossingX, test::kDoorMaxX);
}

TEST_F(NavMeshAgentTest, MovesAtItsSpeedAndTurnsToFaceTheMotion) {
    Build(test::FlatFloor());
    NavMeshAgent* agent = Spawn({-8, 0, 0});
    agent->speed = 2;
    // With zero acceleration the test expects full speed from the first frame: 2 m/s for 1 s takes
    // x from -8 to -6.
    agent->acceleration = 0;
    agent->angularSpeed = 90;
    agent->transform().SetRotation(Quaternion::LookRotation(Vector3::Back())); // facing away
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    Run(1);
    EXPECT_NEAR(At(agent).x, -8 + 2.0f, 0.02f);
    EXPECT_NEAR(agent->velocity().x, 2, 0.01f);
    // 90°/s from facing -z: a quarter turn after one second, now facing +x.
    EXPECT_NEAR(Vector3::Dot(agent->transform().Forward(), Vector3::Right()), 1, 0.01f);

    NavMeshAgent* ramping = Spawn({-8, 0, 3}, "ramping");
    ramping->speed = 4;
    ramping->acceleration = 8;
    ASSERT_TRUE(ramping->SetDestination({8, 0, 3}));
    Run(1);
    // 0.5 s to reach speed (1 m), then 0.5 s at 4 m/s.
    EXPECT_NEAR(At(ramping).x, -8 + 3.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, StopsAtItsStoppingDistance) {
    Build(test::FlatFloor());
    // The straight walk is 12 m, so the agents should halt at x 6, 4.5 and 2. Zero covers walking
    // right up to the target.
    for (const float stopping : {0.0f, 1.5f, 4.0f}) {
        NavMeshAgent* agent = Spawn({-6, 0, 0}, "stopping " + std::to_string(stopping));
        agent->stoppingDistance = stopping;
        ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
        RunUntilArrived(agent, 10);
        Run(0.5f); // arriving is final: no creeping closer
        EXPECT_NEAR(Vector3::Distance(At(agent), {6, 0, 0}), stopping, 0.02f) << stopping;
        EXPECT_LE(agent->remainingDistance(), stopping) << stopping;
        EXPECT_EQ(agent->velocity(), Vector3::Zero()) << stopping;
        EXPECT_FALSE(agent->pathPending()) << stopping;
        // Takes this agent out of play before the next one starts from the same spot.
        agent->gameObject().SetActive(false);
    }
}

TEST_F(NavMeshAgentTest, IsStoppedHoldsStillAndKeepsThePath) {
    Build(test::FlatFloor());
    NavMeshAgent* agent = Spawn({-6, 0, 0});
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    Run(0.5f);
    agent->isStopped = true;
    const Vector3 held = At(agent);
    const float left = agent->remainingDistance();
    Run(1);
    // Exact equality is intended: a stopped agent must not drift by even a rounding error.
    EXPECT_EQ(At(agent), held);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), left, 1e-4f);
    agent->isStopped = false;
    RunUntilArrived(agent, 10);
    EXPECT_LT(Vector3::Distance(At(agent), {6, 0, 0}), 0.05f);
}

TEST_F(NavMeshAgentTest, ADisabledOrInactiveAgentDoesNotMove) {
    Build(test::FlatFloor());
    // Covers both ways to switch an agent off: its object made inactive, or the component alone
    // disabled.
    for (const bool deactivateObject : {false, true}) {
        NavMeshAgent* agent = Spawn({-6, 0, 0});
        ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
        const Vector3 placed = At(agent);
        if (deactivateObject) {
            agent->gameObject().SetActive(false);
        } else {
            agent->SetEnabled(false);
        }
        Run(1);
        EXPECT_EQ(At(agent), placed) << deactivateObject;
        EXPECT_EQ(agent->velocity(), Vector3::Zero()) << deactivateObject;
        // Turns both switches on, whichever was off. The destination was set before the pause and
        // is not set again, so it has to survive it.
        agent->gameObject().SetActive(true);
        agent->SetEnabled(true);
        RunUntilArrived(agent, 10);
        EXPECT_LT(Vector3::Distance(At(agent), {6, 0, 0}), 0.05f) << deactivateObject;
    }
}

TEST_F(NavMeshAgentTest, WarpTeleportsOntoTheMeshAndDropsThePath) {
    Build(test::TwoFloorsWithRamp());
    NavMeshAgent* agent = Spawn({2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({18, 0, 2}));
    Run(0.5f);
    ASSERT_TRUE(agent->hasPath());
    // The point is 0.4 m above the surface, so the height check below shows that the agent is put
    // on the mesh and not left at the given point.
    ASSERT_TRUE(agent->Warp({5, test::kUpperY + 0.4f, 15})); // a little above the mezzanine
    EXPECT_NEAR(At(agent).y, test::kUpperY, 0.1f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->isOnNavMesh());
    const Vector3 warped = At(agent);
    Run(0.5f);
    EXPECT_EQ(At(agent), warped) << "nothing left to walk to";

    // A warp with no mesh near its target must report failure and leave the agent where it was.
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
    EXPECT_EQ(At(agent), warped);
}

TEST_F(NavMeshAgentTest, SetDestinationFailsOffTheMeshOrWithoutOne) {
    Build(test::FloorAndIsland());
    NavMeshAgent* agent = Spawn({0, 0, 0});
    EXPECT_FALSE(agent->SetDestination({40, 0, 0}));
    EXPECT_FALSE(agent->pathPending());
    // The floor's edge is at x 10, but the mesh ends 0.3 m inside it, so this target is 1.3 m from
    // the nearest walkable point.
    EXPECT_TRUE(agent->SetDestination({11, 0, 0})) << "a metre past the edge still places";

    NavMeshAgent* stranded = Spawn({0, 0, 40}, "stranded");
    EXPECT_FALSE(stranded->isOnNavMesh());
    EXPECT_FALSE(stranded->SetDestination({0, 0, 0}));

    // Clearing the mesh takes it away from an agent already standing on it, which must then refuse
    // destinations that were valid before.
    nav.Clear();
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, UnreachableDestinationLeadsToTheClosestPoint) {
    Build(test::FloorAndIsland());
    NavMeshAgent* agent = Spawn({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination(test::kIslandTop));
    engine.Step(Frame);
    EXPECT_EQ(agent->pathStatus(), PathStatus::Partial);
    RunUntilArrived(agent, 10);
    // The floor's edge at x 10 less the agent radius of 0.3 m gives 9.7, the walkable point
    // nearest the island.
    EXPECT_NEAR(At(agent).x, 9.7f, 0.15f);
    EXPECT_NEAR(At(agent).y, 0, 0.05f);
}

TEST_F(NavMeshAgentTest, KeepsGoingWhenMovedByHandOrWhenTheMeshIsRebuilt) {
    Build(test::WallWithDoorway());
    NavMeshAgent* agent = Spawn({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    Run(0.5f);
    // Writes the transform directly instead of calling Warp, so the agent has to notice the move
    // itself and still keep its destination.
    agent->transform().SetPosition({-8, 0, -8}); // knocked back by a scripted event
    Run(0.5f);
    // A rebuild replaces the polygons the current path was planned on; the destination is not
    // given again afterwards.
    ASSERT_TRUE(nav.Build(test::WallWithDoorway()).ok); // the level rebuilt mid-walk
    RunUntilArrived(agent, 20);
    EXPECT_LT(Vector3::Distance(At(agent), {-5, 0, 5}), 0.05f);
}

TEST_F(NavMeshAgentTest, UpdatePositionOffLeavesTheTransformToTheCaller) {
    Build(test::FlatFloor());
    NavMeshAgent* agent = Spawn({-6, 0, 0});
    agent->updatePosition = false;
    agent->updateRotation = false;
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    Run(1);
    EXPECT_EQ(At(agent), Vector3(-6, 0, 0));
    EXPECT_EQ(agent->transform().Rotation(), Quaternion::Identity());
    // The simulated position goes on walking while the transform stays put: beyond x -5 means more
    // than 1 m covered in the first second.
    EXPECT_GT(agent->nextPosition().x, -5.0f);
}

// Does without the fixture, which makes its mesh before any agent can exist; here the agent comes
// first.
TEST(NavMeshAgentJoinTest, AgentsCreatedBeforeTheMeshJoinIt) {
    Engine engine;
    GameObject* object = engine.ActiveScene().CreateGameObject("early");
    object->transform().SetPosition({-6, 0, 0});
    auto* agent = object->AddComponent<NavMeshAgent>();
    NavMesh nav(engine);
    ASSERT_TRUE(nav.Build(test::FlatFloor()).ok);
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    for (int i = 0; i < 600; ++i) engine.Step(Frame);
    EXPECT_LT(Vector3::Distance(object->transform().Position(), {6, 0, 0}), 0.05f);
}

TEST_F(NavMeshAgentTest, AgentsCrossingABuildingArriveWithoutJumpsOrStalls) {
    // Routes through doorways, along tile seams and up the ramps of every storey. Corners
    // sit on polygon edges, so legs often run exactly along an edge shared by two polygons:
    // the agents must neither jump to a far wall nor dither at a corner there.
    Build(test::ThreeStoreyBuilding());
    std::vector<NavMeshAgent*> agents;
    // Makes 50 agents, with col 0, 2, 4, 6 or 8 and row 0 to 9. For i = 14, col is 4 and row 1:
    // from (25, 0, 17) to x 35, z 32, two storeys up. Row 5 aims at z 20, the line of a wall, but
    // its x values of 15 to 55 are doorway middles, so the targets stay walkable.
    for (int i = 0; i < 100; i += 2) {
        const float col = static_cast<float>(i % 10), row = static_cast<float>(i / 10);
        NavMeshAgent* agent = Spawn({5 + col * 5, 0, 15 + row * 2}, "crosser " + std::to_string(i));
        agent->speed = 6;
        ASSERT_TRUE(agent->SetDestination({55 - col * 5, static_cast<float>(i % 3) * test::kStoreyHeight, 35 - row * 3}));
        agents.push_back(agent);
    }
    agents.push_back(Spawn({45, 0, 17}, "along a seam"));
    ASSERT_TRUE(agents.back()->SetDestination({15, 0, 32}));
    agents.push_back(Spawn({25, 0, 29}, "along a doorway edge"));
    ASSERT_TRUE(agents.back()->SetDestination({35, 2 * test::kStoreyHeight, 14}));

    std::vector<Vector3> last;
    for (NavMeshAgent* agent : agents) last.push_back(At(agent));
    // At most 60 simulated seconds; the loop ends sooner once nobody has a path or a pending
    // request.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine.Step(Frame);
        bool walking = false;
        for (size_t i = 0; i < agents.size(); ++i) {
            const Vector3 step = At(agents[i]) - last[i];
            last[i] = At(agents[i]);
            // Measures horizontal movement only, so climbing a ramp does not count against the
            // limit. At 6 m/s a frame allows 0.1 m, plus 0.01 m of slack.
            ASSERT_LE(std::hypot(step.x, step.z), agents[i]->speed * Frame + 0.01f)
                << agents[i]->gameObject().name() << " jumped at frame " << frame;
            walking = walking || agents[i]->hasPath() || agents[i]->pathPending();
        }
        if (!walking) break;
    }
    for (NavMeshAgent* agent : agents) {
        EXPECT_LT(Vector3::Distance(At(agent), agent->destination()), 0.05f) << agent->gameObject().name();
        EXPECT_EQ(agent->pathStatus(), PathStatus::Complete) << agent->gameObject().name();
    }
}

TEST_F(NavMeshAgentTest, AHundredAgentsStepWithoutAllocating) {
    Build(test::WallWithDoorway());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        // Starts spread from x -9 to 8.82 and each target mirrors its start, so all the routes
        // squeeze through the one doorway.
        const float x = -9 + 0.18f * static_cast<float>(i);
        agents.push_back(Spawn({x, 0, -6}, "agent " + std::to_string(i)));
        ASSERT_TRUE(agents.back()->SetDestination({-x, 0, 6}));
    }
    Run(Frame * 3); // plan and settle in
    {
        // The inner scope ends the counting before the long run below. The count covers the whole
        // process, hence the direct call to the mesh's step: other engine work would be counted
        // too.
        test::AllocationCounter counter;
        for (int i = 0; i < 120; ++i) nav.Step(Frame);
        EXPECT_EQ(counter.Count(), 0u);
    }
    Run(30);
    int arrived = 0;
    // Totals the arrivals first, so a failure shows how many of the hundred made it instead of one
    // message per agent.
    for (NavMeshAgent* agent : agents) arrived += Vector3::Distance(At(agent), agent->destination()) < 0.05f ? 1 : 0;
    EXPECT_EQ(arrived, 100);
}

} // namespace
