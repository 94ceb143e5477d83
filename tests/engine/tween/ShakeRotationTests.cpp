/*
 * Checks that a rotation shake is a passing offset on top of an object's real rotation. The tests
 * sample the object frame by frame to measure how far it swings, about which axes and how it
 * fades, then require the rotation underneath to come back unchanged. The same must hold when a
 * turn runs at the same time or a second shake replaces the first. Shakes are repeatable for a
 * given seed.
 */
#include "TweenTestFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

// Records the world rotation of an object after each of the next frames.
class ShakeRotationTest : public TweenTest {
protected:
    // Advances the engine itself, so entry i is the rotation after i + 1 more frames and the
    // caller's tweens have moved on by the time it returns.
    std::vector<Quaternion> Sample(GameObject* object, int frames) {
        std::vector<Quaternion> seen;
        for (int i = 0; i < frames; ++i) {
            Run(1);
            seen.push_back(object->transform().Rotation());
        }
        return seen;
    }
};

TEST_F(ShakeRotationTest, ShakesWithinItsAmountDiesDownAndEndsExactlyWhereItStarted) {
    struct Case {
        Vector3 amount;
        Space space;
        EaseType decay;
    };
    const Case cases[] = {{{2, 2, 0}, Space::World, EaseType::linear},
                          {{0, 6, 1}, Space::Self, EaseType::linear},
                          {{3, 0, 3}, Space::World, EaseType::easeOutQuad}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount.x << "," << c.amount.y << "," << c.amount.z);
        GameObject* rig = Make("rig");
        // A turned parent makes the local and world rotations differ, so a shake applied or
        // restored in the wrong one shows up.
        rig->transform().SetEulerAngles({0, 45, 20});
        GameObject* camera = Make("camera", rig);
        camera->transform().SetLocalEulerAngles({5, 40, 0});
        const Quaternion startLocal = camera->transform().localRotation;
        const Quaternion startWorld = camera->transform().Rotation();
        int completions = 0;
        Tween::ShakeRotation(camera, {.amount = c.amount, .time = 0.4f, .space = c.space, .easeType = c.decay,
                                      .onComplete = [&] { ++completions; }});
        // 24 frames are the full 0.4 s, so the last sample is already the restored rotation.
        const std::vector<Quaternion> seen = Sample(camera, 24);

        std::vector<float> swing;
        for (const Quaternion& q : seen) swing.push_back(DegreesApart(q, startWorld));
        // Turns about several axes combined can never exceed the sum of their angles, so an amount
        // of {2, 2, 0} may swing the camera by at most 4 degrees.
        const float limit = std::fabs(c.amount.x) + std::fabs(c.amount.y) + std::fabs(c.amount.z);
        EXPECT_LE(*std::max_element(swing.begin(), swing.end()), limit + 1e-3f);
        // The first and last six samples are the first and last quarter of the shake. Taking the
        // largest swing in each avoids judging by a single frame that happens to pass near the
        // centre.
        const float early = *std::max_element(swing.begin(), swing.begin() + 6);
        const float late = *std::max_element(swing.end() - 6, swing.end());
        EXPECT_GT(early, 0.3f * limit) << "it visibly shakes";
        EXPECT_LT(late, 0.5f * early) << "it dies down";

        EXPECT_EQ(completions, 1);
        EXPECT_EQ(camera->transform().localRotation, startLocal) << "back exactly, not nearly";
        // Extra frames after completion catch a shake that still writes to the rotation.
        Run(5);
        EXPECT_EQ(camera->transform().localRotation, startLocal);
    }
}

TEST_F(ShakeRotationTest, WorldShakeSwingsAboutWorldAxesAndSelfAboutItsOwn) {
    // A camera lying on its side: a world-yaw shake keeps every axis at its height above the
    // floor; a shake about its own up tilts them.
    for (const Space space : {Space::World, Space::Self}) {
        SCOPED_TRACE(space == Space::World ? "world" : "self");
        GameObject* rig = Make("rig");
        rig->transform().SetEulerAngles({0, 0, 90});
        GameObject* camera = Make("camera", rig);
        const Transform& view = camera->transform();
        // Turning about world up leaves the y part of every direction unchanged, so any change in
        // these two heights is tilt. About the camera's own up, which lies level here, a 5 degree
        // swing moves the forward height by up to sin 5 = 0.087; the 0.02 asked for below is a
        // little over 1 degree.
        const float forwardHeight = view.Forward().y, rightHeight = view.Right().y;
        Tween::ShakeRotation(camera, {.amount = Vector3{0, 5, 0}, .time = 0.5f, .space = space});
        float largestTilt = 0;
        for (int frame = 0; frame < 25; ++frame) {
            Run(1);
            largestTilt = std::max({largestTilt, std::fabs(view.Forward().y - forwardHeight),
                                    std::fabs(view.Right().y - rightHeight)});
        }
        if (space == Space::World) {
            EXPECT_LT(largestTilt, 1e-4f);
        } else {
            EXPECT_GT(largestTilt, 0.02f);
        }
    }
}

TEST_F(ShakeRotationTest, SameSeedSameShakeOtherSeedOtherShake) {
    auto shakeWith = [&](uint32_t seed) {
        // Each run gets a fresh object and starts at a later time than the one before, so equal
        // samples show that neither affects the pattern.
        GameObject* camera = Make("camera");
        Tween::ShakeRotation(camera, {.amount = Vector3{2, 2, 2}, .time = 0.3f, .seed = seed});
        return Sample(camera, 18);
    };
    const std::vector<Quaternion> first = shakeWith(7), again = shakeWith(7), other = shakeWith(8);
    EXPECT_EQ(first, again);
    float apart = 0;
    // Compares the two shakes at the same frame and keeps the widest gap, as they may come close
    // to each other at single frames.
    for (size_t i = 0; i < first.size(); ++i) apart = std::max(apart, DegreesApart(first[i], other[i]));
    EXPECT_GT(apart, 0.5f);
}

TEST_F(ShakeRotationTest, ShakeRidesOnARotationAndLeavesItsEndUntouched) {
    struct Case {
        const char* order;
        float rotateDelay, shakeDelay;
    };
    // A shake already running when the door starts to turn, and one that starts mid-turn.
    for (const Case c : {Case{"shake first", 0.25f, 0}, Case{"turn first", 0, 0.2f}}) {
        SCOPED_TRACE(c.order);
        GameObject* door = Make("door");
        // Pitch and roll in the swing: a turn that began from a swung rotation would keep them.
        Tween::ShakeRotation(door, {.amount = Vector3{4, 8, 3}, .time = 0.5f, .delay = c.shakeDelay});
        Tween::RotateTo(door, {.yaw = 90.f, .time = 0.5f, .isLocal = true, .delay = c.rotateDelay});
        Run(15);
        EXPECT_TRUE(Tween::IsTweening(door));
        Run(60);
        EXPECT_EQ(door->transform().localRotation, Quaternion::Euler(0, 90, 0));
        EXPECT_FALSE(Tween::IsTweening(door));
    }
}

TEST_F(ShakeRotationTest, ANewShakeReplacesTheOldOneWithoutDrift) {
    GameObject* camera = Make("camera");
    camera->transform().SetEulerAngles({0, 30, 0});
    // Taken before either shake. If the second took the swung rotation at frame 10 as its base, it
    // would end there and miss this value.
    const Quaternion start = camera->transform().localRotation;
    int firstDone = 0, secondDone = 0;
    Tween::ShakeRotation(camera, {.amount = Vector3{4, 4, 0}, .time = 1.f, .onComplete = [&] { ++firstDone; }});
    Run(10);
    Tween::ShakeRotation(camera, {.amount = Vector3{1, 1, 0}, .time = 0.2f, .onComplete = [&] { ++secondDone; }});
    // The second shake lasts 12 frames, while the first would have run until frame 60. No tween
    // being left at frame 23 therefore shows that the first is gone.
    Run(13);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(Tween::IsTweening(camera)) << "the first was dropped, not left running underneath";
    Run(60);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(camera->transform().localRotation, start);
}

} // namespace
