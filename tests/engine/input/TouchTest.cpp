/*
 * Plays scripted touches and timed actions into the engine and checks what Input reports after
 * each frame. Calls on the script only queue up or change what the next frame will see, so a test
 * sets up its actions, runs one frame and then looks. A touch shows a single phase per frame and
 * stays listed for the frame that reports its end. The script is shared by all steps of a test, so
 * a finger must have left the list before its id is used again.
 */
#include "InputTestFixture.h"

#include <optional>
#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

using InputTouchTest = InputTest;

// Searches by id because a finger's index can change as others come and go. Gives an empty
// optional when the finger is not listed in this frame.
std::optional<Touch> Finger(int id) {
    for (int i = 0; i < Input::touchCount(); ++i) {
        if (Input::GetTouch(i).fingerId == id) return Input::GetTouch(i);
    }
    return std::nullopt;
}

TEST_F(InputTouchTest, ATapBeginsOnOneFrameAndEndsOnALaterOne) {
    using P = TouchPhase;
    struct Case {
        int framesHeld;
        std::vector<std::optional<TouchPhase>> phases;
    };
    // Held for 3 frames: Began in the first, Stationary in the second and third, Ended in the
    // fourth, gone in the fifth. Held for 0 frames gives the same as 1. The closing empty entry
    // also leaves id 7 free for the next case.
    const std::vector<Case> cases{
        {1, {P::Began, P::Ended, std::nullopt}},
        {3, {P::Began, P::Stationary, P::Stationary, P::Ended, std::nullopt}},
        {0, {P::Began, P::Ended, std::nullopt}}, // never Began and Ended on the same frame
    };
    for (const Case& c : cases) {
        script->TapTouch(7, {100, 200}, c.framesHeld);
        std::vector<std::optional<TouchPhase>> seen;
        for (size_t frame = 0; frame < c.phases.size(); ++frame) {
            Run(1);
            const auto touch = Finger(7);
            seen.push_back(touch ? std::optional(touch->phase) : std::nullopt);
        }
        EXPECT_EQ(seen, c.phases) << "held " << c.framesHeld;
    }
    EXPECT_FALSE(script->HasPendingActions());
}

TEST_F(InputTouchTest, MovingFingersReportTheirMotionSinceTheLastFrame) {
    script->BeginTouch(1, {10, 10});
    script->BeginTouch(2, {500, 300});
    Run(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Finger(1)->deltaPosition, Vector2::Zero());

    script->MoveTouch(1, {25, 5});
    Run(1);
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Moved);
    // From (10, 10) to (25, 5).
    EXPECT_EQ(Finger(1)->deltaPosition, Vector2(15, -5));
    EXPECT_EQ(Finger(2)->phase, TouchPhase::Stationary);

    // Lifted after moving again: the last report still carries that last motion.
    script->MoveTouch(1, {30, 5});
    script->EndTouch(1);
    script->CancelTouch(2);
    Run(1);
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(Finger(1)->position, Vector2(30, 5));
    EXPECT_EQ(Finger(1)->deltaPosition, Vector2(5, 0));
    EXPECT_EQ(Finger(2)->phase, TouchPhase::Canceled);
    Run(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTouchTest, TheScreenHoldsAtMostTenFingers) {
    // Ids 0 to 9 fill the screen, so 10 and 11 are turned away.
    for (int id = 0; id < 12; ++id) script->BeginTouch(id, {float(id), 0});
    script->BeginTouch(3, {0, 0}); // already down: ignored
    Run(1);
    EXPECT_EQ(Input::touchCount(), InputSnapshot::MaxTouches);
    EXPECT_FALSE(Finger(11));
}

TEST_F(InputTouchTest, TimedActionsShowInTheFrameTheyAreDueIn) {
    std::vector<int64_t> ran;
    script->AfterSeconds(0.5f, [](ScriptedInput& s) { s.Press(KeyCode::Q); });
    script->AfterFrames(0, [&](ScriptedInput& s) {
        ran.push_back(Time::frameCount());
        // Scheduled from inside the timeline: waits for a later frame, not this one.
        s.AfterFrames(0, [&](ScriptedInput&) { ran.push_back(Time::frameCount()); });
    });
    // A delay of 0 means the next frame, so 4 means the fifth: the frames recorded are 1, 2 for
    // the nested action, and 5.
    script->AfterFrames(4, [&](ScriptedInput&) { ran.push_back(Time::frameCount()); });
    int firstQ = -1;
    for (int frame = 1; frame <= 40; ++frame) {
        Run(1);
        if (firstQ < 0 && Input::GetKeyDown(KeyCode::Q)) firstQ = frame;
    }
    EXPECT_EQ(ran, (std::vector<int64_t>{1, 2, 5}));
    EXPECT_EQ(firstQ, 30) << "half a second at 60 frames per second";
    EXPECT_FALSE(script->HasPendingActions());
    EXPECT_EQ(script->FramesReported(), 40);
}

} // namespace
