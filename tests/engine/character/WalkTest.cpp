/*
 * Drives the rig with keys or a mouse button and checks the speed, direction and distance that
 * come out. Input sets a wished direction, the active states scale the walking speed, and physics
 * decides how far the body really gets. Tests therefore compare velocity, which is what was
 * achieved, with MoveDirectionWorld, which is what was asked for. Keys need time to ramp up, so
 * speeds are read only after enough frames have run.
 */
#include "CharacterTestFixture.h"

#include <initializer_list>
#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

using WalkTest = CharacterTest;

// Keys ramp up over a third of a second, so that much time counts half.
constexpr float RampLoss = 1.0f / 6.0f;

TEST_F(WalkTest, WalkingForwardCoversSpeedTimesTimeAlongTheFacing) {
    for (float yaw : {0.0f, 90.0f, 225.0f}) {
        SCOPED_TRACE(yaw);
        // The target sits at the camera's height of 1.6, so the view stays level and only the yaw
        // changes.
        player->LookAt(rig->transform().Position() + Vector3{0, 1.6f, 0} + Facing(0, yaw));
        Settle();
        const Vector3 start = rig->transform().Position();
        script->Press(KeyCode::W);
        RunSeconds(2);
        script->Release(KeyCode::W);
        const Vector3 travelled = rig->transform().Position() - start;
        const Vector3 forward = Facing(0, yaw);
        const float along = Vector3::Dot(travelled, forward);
        // Two seconds with the ramp count as 2 - 1/6, or about 1.83 seconds at full speed.
        EXPECT_NEAR(along, player->motion.walkSpeed * (2 - RampLoss), 0.05f);
        // Taking away the part along the facing leaves the sideways part, which is flattened
        // because height is checked on its own.
        EXPECT_NEAR(Flat(travelled - forward * along).Magnitude(), 0, 0.01f) << "no drift sideways";
        // Within the controller's skin: a landing may rest closer than the skin it keeps while walking.
        EXPECT_NEAR(travelled.y, 0, body->skinWidth + 0.005f) << "stays on the floor";
        EXPECT_NEAR(Vector3::Distance(player->velocity(), forward * player->motion.walkSpeed), 0, 0.02f);
        EXPECT_NEAR(Vector3::Distance(player->MoveDirectionWorld(), forward), 0, 1e-3f);
        EXPECT_TRUE(player->isGrounded());
        Settle(); // come to rest before the next heading
    }
}

TEST_F(WalkTest, StrafingAndDiagonalsMoveAtWalkingSpeed) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        Vector3 direction; // the rig faces +Z
    };
    // About 0.707 on each axis makes a vector of length 1, so two keys together must not be faster
    // than one; simply adding them would give 1.41 times the speed.
    const float diagonal = std::sqrt(0.5f);
    const std::vector<Case> cases{
        {"strafe right", {KeyCode::D}, {1, 0, 0}},
        {"strafe left", {KeyCode::LeftArrow}, {-1, 0, 0}},
        {"backwards", {KeyCode::S}, {0, 0, -1}},
        {"forward and right", {KeyCode::W, KeyCode::D}, {diagonal, 0, diagonal}},
        {"back and left", {KeyCode::S, KeyCode::A}, {-diagonal, 0, -diagonal}},
    };
    Settle();
    for (const Case& c : cases) {
        for (KeyCode key : c.keys) script->Press(key);
        // Forty frames are two thirds of a second, twice the ramp, so the speed has levelled off
        // when it is read.
        Run(40);
        EXPECT_NEAR(Vector3::Distance(player->velocity(), c.direction * player->motion.walkSpeed), 0, 0.02f) << c.what;
        script->ReleaseAllKeys();
        Run(30);
        EXPECT_NEAR(player->velocity().Magnitude(), 0, 1e-3f) << c.what << ": stops when let go";
    }
}

TEST_F(WalkTest, StatesScaleTheSpeedAndCombine) {
    struct Case {
        std::vector<const char*> states;
        float multiplier;
    };
    const float drunk = ControllerStates::Drunk().speedMultiplier;
    // Multipliers are multiplied together, so Run with Drunk is 2 * drunk and an empty set leaves
    // the plain walking speed.
    const std::vector<Case> cases{
        {{}, 1},
        {{"Run"}, 2},
        {{"Drunk"}, drunk},
        {{"Run", "Drunk"}, 2 * drunk},
    };
    Settle();
    script->Press(KeyCode::W);
    for (const Case& c : cases) {
        // W is held through all the cases, so the states of the previous one have to go or they
        // would multiply into the next.
        player->States().DeactivateAll();
        for (const char* state : c.states) ASSERT_TRUE(player->SetState(state, true));
        Run(40);
        // Drunk bends the path, so measure the whole speed rather than along +Z.
        EXPECT_NEAR(Flat(player->velocity()).Magnitude(), player->motion.walkSpeed * c.multiplier, 0.03f)
            << c.states.size() << " states";
    }
    // An unknown name is refused with false and leaves nothing active.
    EXPECT_FALSE(player->SetState("Flying", true));
    EXPECT_FALSE(player->IsStateActive("Flying"));
}

TEST_F(WalkTest, AGameStateReplacesOrJoinsTheTable) {
    ControllerState wading;
    wading.name = "Wading";
    wading.speedMultiplier = 0.5f;
    player->AddState(wading);
    ControllerState run = ControllerStates::Run();
    run.speedMultiplier = 3;
    // Adding a state under an existing name replaces it. The expected factor is 0.5 * 3 = 1.5;
    // with the built-in Run still in place it would be 0.5 * 2 = 1.
    player->AddState(run);
    Settle();
    player->SetState("Wading", true);
    player->SetState("Run", true);
    script->Press(KeyCode::W);
    Run(40);
    EXPECT_NEAR(player->velocity().z, player->motion.walkSpeed * 1.5f, 0.03f);
}

TEST_F(WalkTest, WithInputDisabledTheBodyOnlyFalls) {
    Settle();
    player->SetInputEnabled(false);
    script->Press(KeyCode::W);
    script->SetMouseMotionEachFrame({30, 10});
    // Lifted with W down and the mouse moving, so gravity is the only thing that should act on the
    // rig.
    rig->transform().SetPosition({0, 3, 0});
    const Quaternion facing = head->transform().Rotation();
    RunSeconds(1.5f);
    EXPECT_NEAR(Flat(rig->transform().Position()).Magnitude(), 0, 1e-4f);
    EXPECT_NEAR(rig->transform().Position().y, 0, 0.05f) << "dropped back onto the floor";
    EXPECT_NEAR(Quaternion::Angle(head->transform().Rotation(), facing), 0, 1e-3f);

    player->SetInputEnabled(true);
    // W was never let go, so the walk has to start as soon as input is enabled again.
    Run(30);
    EXPECT_GT(rig->transform().Position().z, 0.2f) << "input is read again";
}

TEST_F(WalkTest, VelocityIsWhatTheBodyAchievedNotWhatWasAskedFor) {
    GameObject* wall = engine.ActiveScene().CreateGameObject("wall");
    wall->AddComponent<BoxCollider>(Vector3{10, 4, 0.5f});
    wall->transform().localPosition = {0, 2, 1.5f};
    Settle();
    script->Press(KeyCode::W);
    RunSeconds(2);
    // The wall is 0.5 deep and centred at z = 1.5, so its near face is at 1.5 - 0.25 = 1.25. The
    // body's centre stops one radius before it.
    EXPECT_LT(rig->transform().Position().z, 1.25f - body->radius + 0.01f) << "the wall holds";
    EXPECT_NEAR(player->velocity().Magnitude(), 0, 0.01f);
    // The wished direction keeps its full length against the wall, while the velocity above has
    // dropped to nothing.
    EXPECT_NEAR(player->MoveDirectionWorld().z, 1, 1e-3f) << "still trying to walk on";
}

} // namespace

TEST_F(WalkTest, TheRightMouseButtonHeldWalksForwardForAPlayerWithTheMouseAlone) {
    Settle();
    const Vector3 start = rig->transform().Position();
    const Vector3 forward = Facing(0, 0);
    player->LookAt(start + Vector3{0, 1.6f, 0} + forward);
    Settle();
    // Measured again after the turn and the settling, since the earlier position served only to
    // aim the view.
    const Vector3 from = rig->transform().Position();
    script->PressMouseButton(1);
    RunSeconds(1);
    script->ReleaseMouseButton(1);
    // Half of the full-speed distance for one second leaves room for a slow start while still
    // ruling out a mere nudge.
    EXPECT_GT(Vector3::Dot(rig->transform().Position() - from, forward), player->motion.walkSpeed * 0.5f);
}
