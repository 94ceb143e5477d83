/*
 * Checks the analog readings: walk axes from keys and stick, the ramp of the smoothed axis, mouse
 * and wheel motion, and the pointer. A test sets up the scripted backend, steps the engine with
 * Run and then reads the result through the static Input functions. Scripted keys stay as set from
 * frame to frame, whereas a single mouse move or scroll is used up by one frame. The last test
 * does without the fixture to see what Input returns when there is no input system.
 */
#include "InputTestFixture.h"

#include "engine/core/Log.h"

#include <initializer_list>
#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

using InputAxisTest = InputTest;

TEST_F(InputAxisTest, WalkAxesCombineKeysAndTheLeftStick) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        Vector2 stick;
        float horizontal, vertical;
    };
    // This is 0.41 / 0.81, about 0.506. Rescaling makes the axis start from 0 at the edge of the
    // dead zone and still reach 1 at full tilt.
    const float past = (0.6f - 0.19f) / (1 - 0.19f); // 0.6 on the stick, rescaled past the dead zone
    // Keys and stick are summed and kept within -1 to 1: D with the stick at 0.6 would be 1.506
    // and reads 1, while D against the stick leaves about 0.494. The resting stick {0.15, -0.1}
    // has a length of about 0.18, just under 0.19.
    const std::vector<Case> cases{
        {"nothing", {}, {}, 0, 0},
        {"forward", {KeyCode::W}, {}, 0, 1},
        {"arrows", {KeyCode::DownArrow, KeyCode::RightArrow}, {}, 1, -1},
        {"d-pad", {KeyCode::JoystickDpadLeft, KeyCode::JoystickDpadUp}, {}, -1, 1},
        {"opposite keys cancel", {KeyCode::A, KeyCode::D}, {}, 0, 0},
        {"two keys one way count once", {KeyCode::W, KeyCode::UpArrow}, {}, 0, 1},
        {"stick inside the dead zone", {}, {0.15f, -0.1f}, 0, 0},
        {"stick past the dead zone", {}, {0.6f, 0}, past, 0},
        {"stick full", {}, {0, -1}, 0, -1},
        {"key and stick stay within one", {KeyCode::D}, {0.6f, 0}, 1, 0},
        {"key against the stick", {KeyCode::D}, {-0.6f, 0}, 1 - past, 0},
    };
    for (const Case& c : cases) {
        script->ReleaseAllKeys();
        for (KeyCode key : c.keys) script->Press(key);
        // Set in each row, even to zero, so that no tilt remains from the row before.
        script->SetLeftStick(c.stick);
        Run(1);
        EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), c.horizontal, 1e-5f) << c.what;
        EXPECT_NEAR(Input::GetAxisRaw("Vertical"), c.vertical, 1e-5f) << c.what;
    }
}

TEST_F(InputAxisTest, KeysRampTheSmoothedAxisWhileTheStickIsImmediate) {
    // Sensitivity and gravity 3 per second: a third of a second from rest to full.
    script->Press(KeyCode::W);
    Run(10);
    // Ten frames are a sixth of a second, and at 3 per second that gives 0.5.
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    Run(10);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    Run(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f) << "no overshoot";

    // Reversing starts again from rest instead of sliding back through the old direction.
    script->Release(KeyCode::W);
    script->Press(KeyCode::S);
    Run(1);
    // One frame moves the axis by 3/60, which is 0.05. Sliding back from 1 would read 0.95 here.
    EXPECT_NEAR(Input::GetAxis("Vertical"), -0.05f, 1e-4f);
    Run(30);
    script->Release(KeyCode::S);
    Run(5);
    // Five frames of gravity take 0.25 off the full -1.
    EXPECT_NEAR(Input::GetAxis("Vertical"), -0.75f, 1e-4f) << "letting go falls back gradually";
    Run(20);
    // Fifteen more frames would do; the extra five show that the axis stops at zero instead of
    // crossing it.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);

    script->SetLeftStick({-1, 0});
    Run(1);
    // Full tilt arrives in one frame, where a key would need twenty.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

TEST_F(InputAxisTest, TheRampFollowsRealTimeNotGameTime) {
    Time::SetTimeScale(0);
    script->Press(KeyCode::D);
    Run(20);
    // Twenty frames of 1/60 at 3 per second reach 1 even though game time stands still.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

TEST_F(InputAxisTest, MouseMotionIsPerFrameAndTheRightStickIsPerSecond) {
    struct Case {
        double frameLength;
        Vector2 mouse;
        Vector2 stick;
        float x, y;
    };
    // Read from the settings, so the expected values follow if the default speed changes.
    const float speed = input.Settings().lookStickSpeed;
    // Mouse motion is already a distance and must not be scaled by time, or turning would depend
    // on the frame rate. The stick is a rate, so it is multiplied by the frame length: speed / 60
    // in a short frame, speed / 20 in one three times as long.
    const std::vector<Case> cases{
        {1.0 / 60, {12, -3}, {}, 12, -3},
        {1.0 / 20, {12, -3}, {}, 12, -3}, // a longer frame does not make the same motion bigger
        {1.0 / 60, {}, {1, 0}, speed / 60, 0},
        {1.0 / 20, {}, {0, -1}, 0, -speed / 20},
        {1.0 / 60, {5, 0}, {0.1f, 0.1f}, 5, 0}, // a resting stick adds nothing
    };
    for (const Case& c : cases) {
        script->MoveMouse(c.mouse);
        script->SetRightStick(c.stick);
        Run(1, c.frameLength);
        EXPECT_NEAR(Input::GetAxis("Mouse X"), c.x, 1e-4f) << c.frameLength;
        EXPECT_NEAR(Input::GetAxis("Mouse Y"), c.y, 1e-4f) << c.frameLength;
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), Input::GetAxis("Mouse X")) << "the mouse is never smoothed";
    }
}

TEST_F(InputAxisTest, AMouseMoveLastsOneFrameAndASteadyTurnLastsUntilChanged) {
    script->MoveMouse({4, 0});
    script->MoveMouse({2, 1}); // two moves before one frame add up
    Run(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 6.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.0f);
    Run(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    script->SetMouseMotionEachFrame({0, -2});
    for (int i = 0; i < 3; ++i) {
        Run(1);
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    }
    // A steady motion has no end of its own and is stopped by setting it to zero.
    script->SetMouseMotionEachFrame({});
    Run(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
}

TEST_F(InputAxisTest, PointerAndWheel) {
    script->SetMousePosition({320, 40});
    script->Scroll({0, 2});
    Run(1);
    EXPECT_EQ(Input::mousePosition(), Vector2(320, 40));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    // The wheel axis gives the vertical part of the scroll delta.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2.0f);
    Run(1);
    EXPECT_EQ(Input::mousePosition(), Vector2(320, 40)) << "the pointer stays where it was";
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::Zero());
}

TEST_F(InputAxisTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    LogCapture log;
    // Held so that a loose match of the misspelt name with "Vertical" would show up as a value
    // above zero.
    script->Press(KeyCode::W);
    Run(1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Input::GetAxis("Vertcal"), 0.0f);
    EXPECT_EQ(log.Count("Vertcal"), 1);
}

TEST(InputWithoutSystem, EverythingReadsUntouched) {
    // The fixture would create a system, hence a plain TEST. This also requires that systems made
    // by earlier tests no longer count as current once destroyed.
    ASSERT_EQ(InputSystem::TryCurrent(), nullptr);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_EQ(Input::touchCount(), 0);
    // With no system to carry it out, the request has no effect and the cursor still reads as
    // unlocked.
    Input::SetCursorLocked(true);
    EXPECT_FALSE(Input::IsCursorLocked());
}

} // namespace
