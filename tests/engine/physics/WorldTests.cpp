/*
 * Exercises the physics world as a whole: how frame time becomes fixed steps, how a world and its
 * engine find each other, which may be created or destroyed first, and whether a run can be
 * repeated. Each test builds its own Engine and PhysicsWorld instead of using the shared fixture,
 * because their number, order and lifetime are what is being tested. Locals are declared engine
 * first, so the world is destroyed before the engine it refers to.
 */
#include "PhysicsScene.h"

#include "engine/physics/Rigidbody.h"

#include <memory>
#include <vector>

using namespace ng;
using ng::testing::Frame;

namespace {

// Works with or without a world: one test calls it before any world exists. The scene owns the
// ball, so the returned pointer is good only as long as the scene keeps it.
GameObject* FallingBall(Scene& scene, Vector3 at) {
    GameObject* ball = scene.CreateGameObject("ball");
    ball->transform().SetPosition(at);
    ball->AddComponent<SphereCollider>(0.25f);
    ball->AddComponent<Rigidbody>();
    return ball;
}

TEST(PhysicsWorldTest, StepsAtItsFixedRateWhateverTheFrameRate) {
    // The first three cases each cover half a second and must all give 30 steps. The last covers
    // the same time in a single frame, where the limit of four steps applies and the other 26 are
    // not made up later.
    struct Case {
        const char* what;
        double frame;
        int frames;
        int expectedSteps;
    } cases[] = {
        {"one step per 60 Hz frame", 1.0 / 60.0, 30, 30},
        {"every other 120 Hz frame", 1.0 / 120.0, 60, 30},
        {"two per 30 Hz frame", 1.0 / 30.0, 15, 30},
        {"a half-second hitch runs four and drops the rest", 0.5, 1, 4},
    };
    for (const Case& c : cases) {
        Engine engine;
        PhysicsWorld world(engine);
        // Nothing lies below the ball, so its speed depends on the number of steps alone.
        Rigidbody* body = FallingBall(engine.ActiveScene(), {0, 100, 0})->GetComponent<Rigidbody>();
        for (int i = 0; i < c.frames; ++i) engine.Step(c.frame);
        // Free fall gains exactly g * step of speed per step.
        const float steps = -body->velocity.y / (9.81f * world.fixedDeltaTime);
        EXPECT_NEAR(steps, static_cast<float>(c.expectedSteps), 1e-2f) << c.what;
    }
}

TEST(PhysicsWorldTest, PausedTimeRunsNoSteps) {
    Engine engine;
    PhysicsWorld world(engine);
    GameObject* ball = FallingBall(engine.ActiveScene(), {0, 10, 0});
    // Frames still run, but with scaled time at zero none of it reaches the stepper, so the ball
    // stays exactly where it was.
    engine.Clock().timeScale = 0;
    for (int i = 0; i < 30; ++i) engine.Step(Frame);
    EXPECT_FLOAT_EQ(ball->transform().Position().y, 10.0f);
}

TEST(PhysicsWorldTest, CollidersMadeBeforeTheWorldJoinIt) {
    Engine engine;
    GameObject* wall = engine.ActiveScene().CreateGameObject("wall");
    wall->transform().SetPosition({0, 0, 5});
    wall->AddComponent<BoxCollider>();
    GameObject* ball = FallingBall(engine.ActiveScene(), {3, 10, 0});
    // Created last on purpose: the wall and the ball already exist and have to be picked up here,
    // the wall for queries and the ball for simulation.
    PhysicsWorld world(engine);
    EXPECT_TRUE(world.Raycast({0, 0, 0}, Vector3::Forward(), 10));
    for (int i = 0; i < 10; ++i) engine.Step(Frame);
    EXPECT_LT(ball->transform().Position().y, 10.0f) << "its body is simulated too";
}

TEST(PhysicsWorldTest, EachEngineFindsItsOwnWorld) {
    Engine first;
    PhysicsWorld firstWorld(first);
    {
        // While both exist, the world made last is the current one. When this scope ends, the
        // current world has to fall back to the first rather than keep pointing at the destroyed
        // one.
        Engine second;
        PhysicsWorld secondWorld(second);
        EXPECT_EQ(PhysicsWorld::For(first), &firstWorld);
        EXPECT_EQ(PhysicsWorld::For(second), &secondWorld);
        EXPECT_EQ(&PhysicsWorld::Current(), &secondWorld);
    }
    EXPECT_EQ(PhysicsWorld::TryCurrent(), &firstWorld);
}

TEST(PhysicsWorldTest, AWorldGoingAwayFirstLeavesItsCollidersSafe) {
    Engine engine;
    // Held by pointer so that it can be destroyed while the engine and its colliders live on.
    auto world = std::make_unique<PhysicsWorld>(engine);
    GameObject* zone = engine.ActiveScene().CreateGameObject("zone");
    zone->AddComponent<BoxCollider>(Vector3{2, 2, 2})->isTrigger = true;
    GameObject* ball = FallingBall(engine.ActiveScene(), {0, 0, 0});
    // This step gives the world an overlapping pair, ball inside zone, to be holding when it is
    // destroyed.
    engine.Step(Frame);
    world.reset();
    engine.Step(Frame);
    ball->SetActive(false); // leaving a world that no longer exists
    Destroy(zone);
    engine.Step(Frame);
    // The lookup must return null once the world is gone, not its old address.
    EXPECT_EQ(PhysicsWorld::For(engine), nullptr);
}

// Falling bodies, a trigger and a walking controller, run twice from scratch.
std::vector<Vector3> RunScenario() {
    // Everything is local, so a second call shares no objects with the first.
    Engine engine;
    PhysicsWorld world(engine);
    Scene& scene = engine.ActiveScene();
    GameObject* ground = scene.CreateGameObject("ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>(Vector3{20, 1, 20});
    std::vector<GameObject*> tracked;
    // Each crate starts 0.1 m further over, 0.6 m higher and more tilted than the one before, the
    // last at 35 and 55 degrees. The pile lands unevenly, so the result depends on many contacts
    // being solved in the same order.
    for (int i = 0; i < 6; ++i) {
        GameObject* crate = scene.CreateGameObject("crate");
        crate->transform().SetPosition({0.1f * static_cast<float>(i), 1.0f + 0.6f * static_cast<float>(i), 2});
        crate->transform().SetEulerAngles({7.0f * static_cast<float>(i), 11.0f * static_cast<float>(i), 0});
        crate->AddComponent<BoxCollider>(Vector3{0.5f, 0.5f, 0.5f});
        crate->AddComponent<Rigidbody>();
        tracked.push_back(crate);
    }
    GameObject* player = scene.CreateGameObject("player");
    player->transform().SetPosition({0.2f, 1, -2});
    auto* controller = player->AddComponent<CharacterController>();
    tracked.push_back(player);
    for (int i = 0; i < 240; ++i) {
        // Over 240 frames this asks for 6 m along z, from -2 towards 4, which leads the player to
        // the crates at z = 2.
        controller->Move(Vector3{0.3f, -0.05f, 1.5f} * (1.0f / 60.0f));
        engine.Step(Frame);
    }
    std::vector<Vector3> positions;
    // Positions are copied out as values because the tracked objects do not outlive this
    // function's engine.
    for (GameObject* object : tracked) positions.push_back(object->transform().Position());
    return positions;
}

TEST(PhysicsWorldTest, TheSameInputsGiveTheSameResults) {
    const auto first = RunScenario();
    const auto second = RunScenario();
    // Stops here on a length mismatch, since the loop indexes both lists by the size of the first.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

} // namespace
