/*
 * Feeds mouse motion or a target point to the controller and checks where the camera ends up
 * looking. Yaw shows on the rig and pitch on the camera child, so the camera's world direction
 * carries both. The tests cover sensitivity, inversion, the tilt limit of 80 degrees either way,
 * and facings set from outside before the first frame.
 */
#include "CharacterTestFixture.h"

#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

using LookTest = CharacterTest;

// Comparing directions instead of angles avoids wrap-around: a yaw of 270 and one of -90 give the
// same vector. Roll does not show in this check.
void ExpectLooking(GameObject* head, float pitch, float yaw, const char* what) {
    EXPECT_NEAR(Vector3::Distance(head->transform().Forward(), Facing(pitch, yaw)), 0, 1e-3f)
        << what << ": expected pitch " << pitch << " yaw " << yaw;
}

TEST_F(LookTest, MouseMotionTurnsTheBodyAndTiltsTheCamera) {
    struct Case {
        const char* what;
        Vector2 mouse;
        float horizontal, vertical, scale;
        bool invertY;
        float pitch, yaw;
    };
    // Angles are motion times sensitivity times scale. For {10, -10} at 1, 2 and 1.5, yaw is 10 *
    // 1 * 1.5 = 15 and pitch is 10 * 2 * 1.5 = 30. A motion of 400 at 0.5 asks for 200 degrees and
    // is held at 80.
    const std::vector<Case> cases{
        {"right", {20, 0}, 0.5f, 0.5f, 1, false, 0, 10},
        {"left", {-20, 0}, 0.5f, 0.5f, 1, false, 0, -10},
        {"mouse up looks up", {0, 20}, 0.5f, 0.5f, 1, false, -10, 0},
        {"inverted: mouse up looks down", {0, 20}, 0.5f, 0.5f, 1, true, 10, 0},
        {"each axis its own sensitivity", {10, -10}, 1, 2, 1, false, 20, 10},
        {"the player's scale multiplies both", {10, -10}, 1, 2, 1.5f, false, 30, 15},
        {"tilting stops at the limit", {0, 400}, 0.5f, 0.5f, 1, false, -80, 0},
        {"both ways", {0, -400}, 0.5f, 0.5f, 1, false, 80, 0},
    };
    for (const Case& c : cases) {
        // Facing level along +Z again keeps one case's turn from adding to the next.
        player->LookAt(head->transform().Position() + Vector3::Forward());
        player->look.horizontalSensitivity = c.horizontal;
        player->look.verticalSensitivity = c.vertical;
        player->look.sensitivityScale = c.scale;
        player->look.invertY = c.invertY;
        script->MoveMouse(c.mouse);
        Run(1);
        ExpectLooking(head, c.pitch, c.yaw, c.what);
        EXPECT_NEAR(Vector3::Distance(rig->transform().Forward(), Facing(0, c.yaw)), 0, 1e-3f)
            << c.what << ": the body only turns, it never tilts";
    }
}

TEST_F(LookTest, ASteadyTurnAddsUpEveryFrameWhateverTheFrameLength) {
    player->look.horizontalSensitivity = 0.1f;
    script->SetMouseMotionEachFrame({5, 0});
    Run(60);
    ExpectLooking(head, 0, 30, "60 frames of half a degree");
    // Thirty frames add 30 * 5 * 0.1 = 15 degrees to the 30 already turned. Were the motion scaled
    // by frame time, these doubled frames would add 30.
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 30.0);
    ExpectLooking(head, 0, 45, "longer frames turn no faster for the same motion");
}

TEST_F(LookTest, APlacedRigKeepsItsFacing) {
    rig->transform().SetEulerAngles({0, 135, 0});
    head->transform().SetLocalEulerAngles({-20, 0, 0});
    Run(5);
    ExpectLooking(head, -20, 135, "untouched");
    player->look.verticalSensitivity = 1;
    // From the placed -20 this asks for another 100 degrees up, to -120, so the view stops at -80.
    script->MoveMouse({0, 100});
    Run(1);
    ExpectLooking(head, -80, 135, "the limit holds from the placed tilt");
}

TEST_F(LookTest, LookAtFacesAPointWithinTheTiltLimits) {
    Settle();
    const Vector3 eye = head->transform().Position();
    struct Case {
        Vector3 offset;
        float pitch, yaw;
    };
    const std::vector<Case> cases{
        {{3, 0, 3}, 0, 45},
        {{0, -1, -1}, 45, 180},
        {{-2, 2, 0}, -45, 270},
        {{0.01f, -20, 0}, 80, 90}, // almost straight down: only as far as the limit
    };
    for (const Case& c : cases) {
        player->LookAt(eye + c.offset);
        ExpectLooking(head, c.pitch, c.yaw, "at once");
        // Further frames show that the controller carries on from the new angles and does not put
        // its old ones back.
        Run(2);
        ExpectLooking(head, c.pitch, c.yaw, "and it stays");
    }
}

} // namespace
