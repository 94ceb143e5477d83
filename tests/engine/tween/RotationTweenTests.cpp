/*
 * Checks rotation tweens by stepping frames and reading the object's yaw or quaternion along the
 * way as well as at the end, since a wrong path can still end in the right place. Thirty frames
 * make up 0.5 s, and most tests run a frame or more beyond a tween's duration before checking its
 * end. Targets given as angles take the short way round, while added amounts are turned in full. A
 * new rotation on the same object takes over from the running one at the moment it begins.
 */
#include "TweenTestFixture.h"

#include "engine/core/Log.h"

#include <cmath>
#include <string>
#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

using RotationTweenTest = TweenTest;

TEST_F(RotationTweenTest, YawIsReachedInTheChosenSpaceUnderATurnedParent) {
    struct Case {
        bool isLocal;
        float localYaw, worldYaw;
    };
    // The parent is yawed by 30, so world yaw is local yaw plus 30: a local target of 90 ends at
    // world 120, and a world target of 90 ends at local 60.
    for (const Case c : {Case{true, 90, 120}, Case{false, 60, 90}}) {
        SCOPED_TRACE(c.isLocal ? "local" : "world");
        GameObject* frame = Make("frame");
        frame->transform().SetEulerAngles({0, 30, 0});
        GameObject* door = Make("door", frame);
        int completions = 0;
        Tween::RotateTo(door, {.yaw = 90.f, .time = 0.5f, .isLocal = c.isLocal, .easeType = EaseType::linear,
                               .onComplete = [&] { ++completions; }});
        Run(15);
        EXPECT_NEAR(LocalYaw(door), c.localYaw / 2, 0.5f) << "half way at half time";
        Run(16);
        EXPECT_NEAR(LocalYaw(door), c.localYaw, 1e-3f);
        EXPECT_NEAR(WorldYaw(door), c.worldYaw, 1e-3f);
        EXPECT_EQ(completions, 1);
        if (c.isLocal) {
            // Only the local target can be compared this strictly; a world target has to pass
            // through the parent's rotation, so it is checked within a tolerance above.
            EXPECT_EQ(door->transform().localRotation, Quaternion::Euler(0, 90, 0)) << "exact, not near";
        }
    }
}

TEST_F(RotationTweenTest, YawTurnsTheShortestWayRound) {
    struct Case {
        float from, to, turn;
    };
    // The turn is the signed short way: 350 to 10 is +20 and not -340, and 300 to 60 is +120 and
    // not -240.
    const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 270, -90}, {300, 60, 120}, {45, 45, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        GameObject* door = Make("door");
        door->transform().SetLocalEulerAngles({0, c.from, 0});
        Tween::RotateTo(door, {.yaw = c.to, .time = 0.5f, .isLocal = true, .easeType = EaseType::linear});
        float previous = 0;
        for (int frame = 0; frame < 31; ++frame) {
            Run(1);
            // How far it has come from the start, measured the short way.
            const float turned = Mathf::DeltaAngle(c.from, LocalYaw(door));
            // Multiplying by the sign of the turn lets one check serve both directions: for a turn
            // of -20, readings of -5 and then -10 become 5 and 10, which counts as progress. A
            // zero turn uses +1, and the next check then holds it in place.
            ASSERT_GE(turned * (c.turn < 0 ? -1 : 1), previous * (c.turn < 0 ? -1 : 1) - 1e-3f) << "turned back";
            ASSERT_LE(std::fabs(turned), std::fabs(c.turn) + 1e-3f) << "went the long way";
            previous = turned;
        }
        EXPECT_NEAR(Mathf::DeltaAngle(LocalYaw(door), c.to), 0, 1e-3f);
    }
}

TEST_F(RotationTweenTest, FullEulerTargetTurnsEveryAxisTheShortWay) {
    GameObject* camera = Make("camera");
    camera->transform().SetEulerAngles({10, 20, 0});
    Tween::RotateTo(camera, {.eulerAngles = Vector3{350, 300, 5}, .time = 0.5f, .easeType = EaseType::linear});
    Run(15);
    // Half way along the short turns, pitch has gone 10 of its -20 degrees to reach 0, and yaw has
    // gone 40 of its -80 to reach -20, which is 340.
    const Vector3 half = camera->transform().EulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(half.x, 0), 0, 0.5f) << "pitch 10 -> 350 goes down through 0";
    EXPECT_NEAR(Mathf::DeltaAngle(half.y, 340), 0, 0.5f) << "yaw 20 -> 300 goes back through 0";
    EXPECT_NEAR(half.z, 2.5f, 0.5f);
    Run(16);
    // Compared as rotations, because one rotation can be written as more than one set of Euler
    // angles.
    EXPECT_LT(DegreesApart(camera->transform().Rotation(), Quaternion::Euler(350, 300, 5)), 1e-2f);
}

TEST_F(RotationTweenTest, RotateAddMakesAFullTurnNotTheShortWay) {
    GameObject* carousel = Make("carousel");
    carousel->transform().SetLocalEulerAngles({0, 10, 0});
    const Quaternion start = carousel->transform().localRotation;
    Tween::RotateAdd(carousel, {.amount = Vector3{0, 360, 0}, .time = 1.f, .easeType = EaseType::linear});
    float turned = 0, yaw = LocalYaw(carousel);
    for (int frame = 1; frame <= 61; ++frame) {
        Run(1);
        // A full turn ends where it began, so start and end alone cannot tell it from no turn.
        // Summing the frame steps can: each is about 360 / 60 = 6 degrees, far below the 180 at
        // which DeltaAngle would flip direction.
        turned += Mathf::DeltaAngle(yaw, LocalYaw(carousel));
        yaw = LocalYaw(carousel);
        if (frame == 30) {
            EXPECT_NEAR(yaw, 190, 0.5f) << "facing the other way half way through";
        }
    }
    EXPECT_NEAR(turned, 360, 0.1f);
    EXPECT_LT(DegreesApart(carousel->transform().localRotation, start), 1e-2f);
    EXPECT_FALSE(Tween::IsTweening(carousel));
}

TEST_F(RotationTweenTest, RotateAddTurnsAboutTheChosenAxes) {
    struct Case {
        Space space;
        bool worldAxes;
    };
    for (const Case c : {Case{Space::World, true}, Case{Space::Self, false}}) {
        SCOPED_TRACE(c.worldAxes ? "world" : "self");
        GameObject* rig = Make("rig");
        rig->transform().SetEulerAngles({0, 0, 90}); // on its side, so its up is not the world's
        GameObject* wheel = Make("wheel", rig);
        const Quaternion start = wheel->transform().Rotation();
        Tween::RotateAdd(wheel, {.amount = Vector3{0, 90, 0}, .time = 0.25f, .space = c.space});
        Run(16);
        const Quaternion quarter = Quaternion::Euler(0, 90, 0);
        // Multiplying on the left turns about the world's axes, on the right about the wheel's
        // own. With the rig on its side the two give different results, so mixing them up fails
        // the test.
        const Quaternion expected = c.worldAxes ? quarter * start : start * quarter;
        EXPECT_LT(DegreesApart(wheel->transform().Rotation(), expected), 1e-2f);
    }
}

TEST_F(RotationTweenTest, ANewRotationReplacesARunningOne) {
    struct Case {
        const char* first;
        // A plain function pointer cannot carry captures, so the completion counter is handed in
        // as an argument.
        void (*start)(GameObject*, int*);
    };
    const Case cases[] = {
        {"RotateTo", [](GameObject* d, int* done) {
             Tween::RotateTo(d, {.yaw = 90.f, .time = 1.f, .isLocal = true, .onComplete = [done] { ++*done; }});
         }},
        {"RotateAdd", [](GameObject* d, int* done) {
             Tween::RotateAdd(d, {.amount = Vector3{0, 180, 0}, .time = 1.f, .onComplete = [done] { ++*done; }});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        GameObject* door = Make("door");
        int firstDone = 0, secondDone = 0;
        c.start(door, &firstDone);
        Run(30);
        // The door must be clearly open first, or the falling-yaw check below would have nothing
        // to measure.
        ASSERT_GT(LocalYaw(door), 20.0f);
        // Clicked again half way: swing back shut.
        Tween::RotateTo(door, {.yaw = 0.f, .time = 0.5f, .isLocal = true, .easeType = EaseType::linear,
                               .onComplete = [&] { ++secondDone; }});
        float previous = LocalYaw(door);
        // The closing tween needs 30 frames and the replaced one had 30 left, so 60 frames also
        // cover the time at which the old one would have completed. If it were still running, it
        // would push the yaw back up.
        for (int frame = 0; frame < 60; ++frame) {
            Run(1);
            ASSERT_LE(LocalYaw(door), previous + 1e-3f) << "the two tweens fought at frame " << frame;
            previous = LocalYaw(door);
        }
        EXPECT_EQ(door->transform().localRotation, Quaternion::Euler(0, 0, 0));
        EXPECT_EQ(firstDone, 0) << "a replaced tween never completes";
        EXPECT_EQ(secondDone, 1);
        EXPECT_FALSE(Tween::IsTweening(door));
    }
}

TEST_F(RotationTweenTest, ADelayedRotationTakesOverOnlyWhenItBegins) {
    GameObject* door = Make("door");
    std::vector<std::string> done;
    Tween::RotateTo(door, {.yaw = 90.f, .time = 0.5f, .isLocal = true, .onComplete = [&] { done.push_back("open"); }});
    // Both tweens are queued at once. Opening ends at frame 30 and closing begins at frame 60, so
    // the check at frame 45 falls in the rest between them; closing ends at frame 90, and 45 + 46
    // = 91 frames are run.
    Tween::RotateTo(door, {.yaw = 0.f, .time = 0.5f, .isLocal = true, .delay = 1.f,
                           .onComplete = [&] { done.push_back("close"); }});
    Run(45);
    EXPECT_EQ(door->transform().localRotation, Quaternion::Euler(0, 90, 0)) << "opened all the way";
    EXPECT_EQ(done, std::vector<std::string>{"open"});
    Run(46);
    EXPECT_EQ(door->transform().localRotation, Quaternion::Euler(0, 0, 0));
    EXPECT_EQ(done, (std::vector<std::string>{"open", "close"}));
}

TEST_F(RotationTweenTest, RotateToWithoutATargetIsRefused) {
    GameObject* door = Make("door");
    LogCapture log;
    // Neither yaw nor eulerAngles is given, so there is nothing to turn to: the call logs a
    // message naming RotateTo and starts no tween.
    Tween::RotateTo(door, {.time = 0.5f});
    EXPECT_TRUE(log.Contains("RotateTo"));
    EXPECT_FALSE(Tween::IsTweening(door));
}

} // namespace
