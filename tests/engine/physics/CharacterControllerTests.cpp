/*
 * Drives a capsule controller through levels of boxes, ramps, stairs and a triangle floor, and
 * checks where it ends up, what it touched and whether it stayed grounded. A test builds its
 * level, settles a controller and then pushes it with Walk(), which adds gravity and steps the
 * engine after each move. Expected positions come from the faces of the level less the capsule's
 * radius of 0.3 and a gap of 0.03. Gravity's speed lives in the fixture, not in the controller, so
 * it carries over between Walk() calls. Tests with several cases give each one its own lane along
 * x within one world.
 */
#include "PhysicsScene.h"

#include "engine/core/Layers.h"

#include <cmath>

using namespace ng;
using ng::testing::PhysicsScene;

namespace {

// The capsule's centre stands this high above the floor it rests on.
constexpr float StandingHeight = 0.9f + 0.03f;

class CharacterControllerTest : public PhysicsScene {
protected:
    float Y(const CharacterController& c) const { return c.transform().Position().y; }
    float Z(const CharacterController& c) const { return c.transform().Position().z; }

    // A slab rising along +z from z = 0 at the given angle, its top surface meeting the
    // ground at (x, 0, 0).
    void Ramp(float x, float degrees) {
        const float length = 8.0f, thickness = 1.0f, a = degrees * Mathf::Deg2Rad;
        const Vector3 alongTop{0, std::sin(a), std::cos(a)};
        const Vector3 up{0, std::cos(a), -std::sin(a)};
        // Goes from the foot of the slope to the middle of the top surface, then half the
        // thickness down into the slab. At 30 degrees that is (x, 2, 3.46) and then (x, 1.57,
        // 3.71).
        const Vector3 centre = Vector3{x, 0, 0} + alongTop * (length * 0.5f) - up * (thickness * 0.5f);
        // The pitch is negative because the far +z end has to rise, matching alongTop.
        Box("ramp", centre, {3, thickness, length}, {-degrees, 0, 0});
    }
};

TEST_F(CharacterControllerTest, StandsOnTheGroundAndIsSeenOnItsLayer) {
    Ground();
    CharacterController* player = Player(0, 0);
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(Y(*player), StandingHeight, 0.01f);
    EXPECT_EQ(Walk(*player, {}, 30), 30) << "standing still stays grounded";
    const auto hit = world.Raycast({0, 1, -5}, Vector3::Forward(), 10, Layers::Mask({"LocalPlayer"}));
    ASSERT_TRUE(hit) << "the capsule is a collider of its object's layer";
    EXPECT_EQ(hit->collider, player);
    // The ray starts at z = -5 and the capsule's near side is at z = -0.3.
    EXPECT_NEAR(hit->distance, 5.0f - 0.3f, 1e-3f);
}

TEST_F(CharacterControllerTest, AWallStopsItAndAnAngledWallSlidesIt) {
    Ground();
    Box("wall", {0, 1, 3}, {20, 2, 1}); // near face at z = 2.5
    CharacterController* player = Player(0, 0);
    // 90 frames at 3 m/s would cover 4.5 m, so only the wall can keep z near 2.17.
    Walk(*player, {0, 0, 3}, 90);
    EXPECT_NEAR(Z(*player), 2.5f - 0.3f - 0.03f, 0.02f);
    EXPECT_TRUE(HasFlag(player->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(player->isGrounded());

    // Heading 45 degrees into the wall keeps the part of the motion along it.
    const float startX = player->transform().Position().x;
    // One second at 3 m/s on the diagonal has 2.12 m along x, and the slide must keep nearly all
    // of it.
    Walk(*player, Vector3{1, 0, 1}.Normalized() * 3.0f, 60);
    EXPECT_NEAR(player->transform().Position().x - startX, 3.0f * std::sqrt(0.5f), 0.1f);
    EXPECT_LT(Z(*player), 2.5f - 0.3f);
}

TEST_F(CharacterControllerTest, ACornerStopsBothWaysAndAFastMoveDoesNotTunnel) {
    Ground();
    Box("north", {0, 1, 3}, {20, 2, 0.05f});
    Box("east", {3, 1, 0}, {0.05f, 2, 20});
    CharacterController* player = Player(0, 0);
    // Four seconds ask for about 10 m along x and 12 m along z, so both walls are reached with
    // time to spare. The unequal parts make it meet them at different moments, sliding along one
    // before the other stops it.
    Walk(*player, Vector3{1, 0, 1.2f}.Normalized() * 4.0f, 240);
    // Both walls are centred 3 m out and 0.05 thick, which puts the capsule's centre at 2.645 on
    // either axis.
    const float stop = 3.0f - 0.025f - 0.3f - 0.03f;
    EXPECT_NEAR(player->transform().Position().x, stop, 0.02f);
    EXPECT_NEAR(Z(*player), stop, 0.02f);

    player->transform().SetPosition({-2, StandingHeight, 0}); // teleported: the world follows
    player->Move({0, 0, 10}); // a whole room in one move
    EXPECT_NEAR(Z(*player), stop, 0.02f);
}

TEST_F(CharacterControllerTest, StandsOnWalkableSlopesAndSlidesOffSteepOnes) {
    struct Case {
        float degrees;
        bool stays;
    } cases[] = {{30, true}, {60, false}};
    Ground();
    float lane = -8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Lanes fall at x = -2 and 4, and the ramps are 3 m wide, so neither hiker can touch the
        // other's slope.
        Ramp(lane += 6, c.degrees);
        GameObject* object = scene().CreateGameObject("hiker");
        const float surface = 3.0f * std::tan(c.degrees * Mathf::Deg2Rad); // ramp height at z = 3
        object->transform().SetPosition({lane, surface + 2.0f, 3});
        CharacterController* hiker = object->AddComponent<CharacterController>();
        // This hiker is not made by Player(), which would have cleared the speed, so what the
        // previous case left behind is cleared here.
        fallSpeed = 0;
        Walk(*hiker, {}, 240);
        if (c.stays) {
            EXPECT_NEAR(Z(*hiker), 3.0f, 1e-3f) << "no creeping down a walkable slope";
            EXPECT_TRUE(hiker->isGrounded());
        } else {
            EXPECT_NEAR(Y(*hiker), StandingHeight, 0.03f) << "slid down to the ground";
            EXPECT_LT(Z(*hiker), 0.0f);
        }
    }
}

TEST_F(CharacterControllerTest, IsPushedOutOfADoorThatClosesIntoIt) {
    Ground();
    CharacterController* player = Player(0, 0);
    GameObject* door = Box("door", {0, 1, 1}, {2, 2, 0.1f});
    Run(1);
    // The door now fills z from 0.05 to 0.15, inside a capsule that spans -0.3 to 0.3. The overlap
    // comes from the door's move, not the player's, so the next moves have to resolve it before
    // they can go forward.
    door->transform().SetPosition({0, 1, 0.1f}); // the capsule's front is at z = 0.3
    Walk(*player, {0, 0, 1}, 30);
    EXPECT_LT(Z(*player), 0.05f - 0.3f) << "out on the near side, and still held by the door";
    EXPECT_TRUE(player->isGrounded());
}

TEST_F(CharacterControllerTest, WalksUnderABeamItWouldHitIfItStepped) {
    Ground();
    // The head is at 0.93 + 0.9 = 1.83. Lifted by the 0.35 m step that
    // ClimbsStepsUpToItsStepOffset requires, it would be at 2.18, inside the beam, so a failed
    // step-up must not cancel the plain move.
    Box("beam", {0, 2.5f, 3}, {4, 1, 4}); // underside at 2.0, above the head but below a stepped head
    CharacterController* player = Player(0, 0);
    Walk(*player, {0, 0, 2}, 120);
    EXPECT_GT(Z(*player), 3.0f);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float rise;
        bool climbs;
    } cases[] = {{0.2f, true}, {0.35f, true}, {0.5f, false}};
    Ground();
    float lane = -10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        Stairs(5, c.rise, 0.3f, 2.0f, lane += 5);
        CharacterController* player = Player(lane, 0);
        // Five metres of walking from z = 0 ends near z = 5, on the landing that spans 3.5 to 5.5,
        // if every step is climbed.
        const int grounded = Walk(*player, {0, 0, 2}, 150);
        if (c.climbs) {
            EXPECT_GT(Z(*player), 3.6f) << "on the landing";
            EXPECT_NEAR(Y(*player), 5 * c.rise + StandingHeight, 0.03f);
            EXPECT_GT(grounded, 140) << "walking up, not hopping";
        } else {
            EXPECT_LT(Z(*player), 2.0f - 0.3f) << "stopped at the first step";
            EXPECT_NEAR(Y(*player), StandingHeight, 0.03f);
        }
        player->gameObject().SetActive(false); // out of the next lane's way
    }
}

TEST_F(CharacterControllerTest, WalksDownStairsWithoutLeavingTheGround) {
    Ground();
    Stairs(5, 0.2f, 0.3f, 2.0f);
    // The landing is 5 * 0.2 = 1 m high, hence the ground height passed here.
    CharacterController* player = Player(0, 5, 1.0f);
    ASSERT_TRUE(player->isGrounded());
    // The stairs drop 1 m over 1.5 m, which takes 45 frames at 2 m/s, or 0.022 m a frame. Walk()
    // asks for only 0.017 m down while grounded, so the count of 150 holds only if the controller
    // itself keeps to the treads.
    const int grounded = Walk(*player, {0, 0, -2}, 150);
    EXPECT_LT(Z(*player), 1.0f);
    EXPECT_NEAR(Y(*player), StandingHeight, 0.03f);
    EXPECT_EQ(grounded, 150) << "grounded on every step down";
}

TEST_F(CharacterControllerTest, WalksUpRampsBelowItsSlopeLimitOnly) {
    struct Case {
        float degrees;
        // The 44 and 50 degree cases bracket the slope limit from both sides.
        bool climbs;
    } cases[] = {{30, true}, {44, true}, {50, false}, {60, false}};
    Ground();
    float lane = -15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Ramp(lane += 6, c.degrees);
        CharacterController* player = Player(lane, -1);
        Walk(*player, {0, 0, 2}, 120);
        if (c.climbs) {
            EXPECT_GT(Y(*player), StandingHeight + 1.0f);
            EXPECT_TRUE(player->isGrounded());
        } else {
            EXPECT_LT(Y(*player), StandingHeight + 0.15f) << "no climbing a slope that steep";
            EXPECT_LT(Z(*player), 0.3f);
        }
        player->gameObject().SetActive(false);
    }
}

TEST_F(CharacterControllerTest, AClosedDoorBlocksAndAnOpenOnePasses) {
    Ground();
    // A doorway 1.2 m wide in a wall across z = 0; the leaf hangs from a hinge at x = -0.6.
    Box("wall left", {-3.6f, 1.5f, 0}, {6, 3, 0.2f});
    Box("wall right", {3.6f, 1.5f, 0}, {6, 3, 0.2f});
    GameObject* hinge = scene().CreateGameObject("hinge");
    hinge->transform().SetPosition({-0.6f, 0, 0});
    GameObject* leaf = Box("leaf", {0, 1.1f, 0}, {1.2f, 2.2f, 0.08f});
    leaf->SetParent(hinge, false);
    // Local to the hinge, half the leaf's width along x puts its centre back in the middle of the
    // doorway, so turning the hinge swings the leaf about its edge.
    leaf->transform().localPosition = {0.6f, 1.1f, 0};
    CharacterController* player = Player(0, -2);

    Walk(*player, {0, 0, 2}, 90);
    EXPECT_NEAR(Z(*player), -0.04f - 0.3f - 0.03f, 0.03f) << "stopped at the closed leaf";

    // The leaf now runs along +z at x = -0.6, 0.04 to either side, which leaves room for a capsule
    // reaching only to x = -0.3.
    hinge->transform().SetEulerAngles({0, -90, 0}); // swung away from the player
    Walk(*player, {0, 0, 2}, 90);
    EXPECT_GT(Z(*player), 2.0f) << "through the open doorway";
}

TEST_F(CharacterControllerTest, WalksOnAMeshFloor) {
    MeshFloor("floor", 0, 20, 40);
    // Starting off the grid lines and walking at a slant takes the capsule across many edges
    // between triangles, where a bad contact would lift it or stop it.
    CharacterController* player = Player(0.13f, -5);
    const int grounded = Walk(*player, {1, 0, 2}, 120);
    EXPECT_EQ(grounded, 120);
    EXPECT_NEAR(Y(*player), StandingHeight, 0.01f);
    EXPECT_GT(Z(*player), -1.2f);
}

TEST_F(CharacterControllerTest, AJumpIntoACeilingReportsAbove) {
    Ground();
    Box("ceiling", {0, 2.5f, 0}, {4, 1, 4}); // underside at y = 2
    CharacterController* player = Player(0, 0);
    // A direct Move() is used because Walk() would add a downward part. Unhindered, the head would
    // go from 1.83 to 2.33; it has to stop a gap short of the ceiling, at 1.97.
    const CollisionFlags flags = player->Move({0, 0.5f, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
    EXPECT_NEAR(Y(*player) + 0.9f, 2.0f - 0.03f, 0.02f);
    EXPECT_FALSE(player->isGrounded());
}

} // namespace
