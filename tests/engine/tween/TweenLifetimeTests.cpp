/*
 * Checks what happens to tweens when they are stopped, when their object is destroyed, and when
 * their own callbacks stop, replace, destroy or start something. Callbacks count their calls, and
 * the tests keep stepping well past the planned end so that a late call would show. Stopping
 * leaves a turn where it is but takes a shake's offset off again. Destruction takes effect at the
 * end of a frame, so counts are compared from that point on.
 */
#include "TweenTestFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

using TweenLifetimeTest = TweenTest;

TEST_F(TweenLifetimeTest, StopEndsEverythingWithoutCompletingAndLeavesTheDoorWhereItWas) {
    GameObject* door = Make("door");
    int completions = 0, updates = 0;
    // Shared by both tweens, so a completion from either one shows up in the count.
    auto done = [&] { ++completions; };
    Tween::ValueTo(door, {.time = 1.f, .onUpdate = [&](float) { ++updates; }, .onComplete = done});
    Tween::RotateTo(door, {.yaw = 90.f, .time = 1.f, .isLocal = true, .onComplete = done});
    Run(20);
    const Quaternion stoppedAt = door->transform().localRotation;
    Tween::Stop(door);
    EXPECT_FALSE(Tween::IsTweening(door));
    const int updatesAtStop = updates;
    // Only 40 frames of the 1 s tweens were left, so 90 go well past the point where they would
    // have completed.
    Run(90);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, updatesAtStop);
    EXPECT_EQ(door->transform().localRotation, stoppedAt);
    // Shows that the door had really moved before the stop; otherwise an unchanged rotation would
    // prove nothing.
    EXPECT_GT(LocalYaw(door), 5.0f);
}

TEST_F(TweenLifetimeTest, StoppingAShakePutsTheRotationBack) {
    GameObject* camera = Make("camera");
    camera->transform().SetEulerAngles({10, 200, 0});
    const Quaternion start = camera->transform().localRotation;
    Tween::ShakeRotation(camera, {.amount = Vector3{3, 3, 3}, .time = 1.f});
    Run(7);
    // Makes sure the shake has displaced the camera at this frame, so that the equality after Stop
    // means it was put back.
    ASSERT_FALSE(camera->transform().localRotation == start);
    Tween::Stop(camera);
    EXPECT_EQ(camera->transform().localRotation, start);
}

TEST_F(TweenLifetimeTest, TweensDieWithTheirObject) {
    struct Case {
        const char* when;
        float delay;
        bool destroyParent;
    };
    // The delay applies to the value and rotation tweens only; the shake starts at once in each
    // case, so the second case mixes waiting and running tweens on one object.
    const Case cases[] = {{"while running", 0, false}, {"during the delay", 0.5f, false}, {"with its parent", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        GameObject* house = Make("house");
        GameObject* door = Make("door", house);
        int calls = 0;
        Tween::ValueTo(door, {.time = 1.f, .delay = c.delay, .onStart = [&] { ++calls; },
                              .onUpdate = [&](float) { ++calls; }, .onComplete = [&] { ++calls; }});
        Tween::RotateTo(door, {.yaw = 90.f, .time = 1.f, .delay = c.delay, .onUpdate = [&](float) { ++calls; }});
        Tween::ShakeRotation(door, {.amount = Vector3{1, 1, 1}, .time = 1.f, .onUpdate = [&](float) { ++calls; }});
        Run(10);
        Destroy(c.destroyParent ? house : door);
        Run(1); // destruction happens at the end of this frame
        ASSERT_EQ(GameObject::Find("door"), nullptr);
        // Taken after the frame that destroys the object, because callbacks may still run earlier
        // in that frame.
        const int callsAtDeath = calls;
        Run(90);
        EXPECT_EQ(calls, callsAtDeath);
    }
}

TEST_F(TweenLifetimeTest, ACallbackMayDestroyItsOwnObject) {
    struct Case {
        const char* from;
        // Updates are counted from 1, so neither 0 nor -1 can ever match the count in onUpdate,
        // and each case destroys the door from one callback only.
        int updateThatDestroys; // 0: onStart, -1: onComplete
    };
    for (const Case c : {Case{"onStart", 0}, Case{"onUpdate", 3}, Case{"onComplete", -1}}) {
        SCOPED_TRACE(c.from);
        GameObject* door = Make("door");
        int updates = 0, completions = 0, otherCalls = 0;
        auto destroy = [door] { Destroy(door); };
        Tween::ValueTo(door, {.time = 0.25f,
                              .onStart = [&] { if (c.updateThatDestroys == 0) destroy(); },
                              .onUpdate = [&](float) { if (++updates == c.updateThatDestroys) destroy(); },
                              .onComplete = [&] {
                                  ++completions;
                                  if (c.updateThatDestroys == -1) destroy();
                              }});
        // A second tween on the same object keeps running after the first one's callback.
        Tween::RotateTo(door, {.yaw = 90.f, .time = 1.f, .onUpdate = [&](float) { ++otherCalls; }});
        Run(120);
        EXPECT_EQ(GameObject::Find("door"), nullptr);
        EXPECT_EQ(completions, c.updateThatDestroys == -1 ? 1 : 0);
        // The latest destruction comes when the 0.25 s tween completes, about 15 frames in. Left
        // alone, this 1 s rotation would have made about 60 calls.
        EXPECT_LE(otherCalls, 16) << "nothing runs once the object is gone";
    }
}

TEST_F(TweenLifetimeTest, ACompletedRotationMayStartTheNextOne) {
    GameObject* door = Make("door");
    std::vector<std::string> journal;
    // The door swings open, then shut, then stops: each leg started from the last one's end.
    Tween::RotateTo(door, {.yaw = 90.f, .time = 0.25f, .isLocal = true, .onComplete = [&] {
                               // Asked from inside the callback: the finished tween must no longer
                               // count as running, or the journal would read "open, still busy".
                               journal.push_back(Tween::IsTweening(door) ? "open, still busy" : "open");
                               Tween::RotateTo(door, {.yaw = 0.f, .time = 0.25f, .isLocal = true,
                                                      .onComplete = [&] { journal.push_back("shut"); }});
                           }});
    // Two legs of 15 frames each, with 10 to spare.
    Run(40);
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "shut"}));
    EXPECT_EQ(door->transform().localRotation, Quaternion::Euler(0, 0, 0));
    EXPECT_FALSE(Tween::IsTweening(door));
}

TEST_F(TweenLifetimeTest, ACallbackMayStopOrReplaceTheTweensOfItsObject) {
    struct Case {
        const char* action;
        std::function<void(GameObject*)> onThirdUpdate;
        // A negative value marks the stop case, where the door has no set yaw to end at.
        float endYaw;
    };
    const Case cases[] = {
        {"stop", [](GameObject* d) { Tween::Stop(d); }, -1},
        {"replace", [](GameObject* d) { Tween::RotateTo(d, {.yaw = 315.f, .time = 0.25f, .isLocal = true}); }, 315},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        GameObject* door = Make("door");
        int updates = 0, completions = 0, valueCompletions = 0;
        Tween::RotateTo(door, {.yaw = 90.f, .time = 0.5f, .isLocal = true,
                               .onUpdate = [&](float) {
                                   // Runs from within the update of the very tween that it
                                   // removes, so that tween must not be stepped or completed
                                   // afterwards.
                                   if (++updates == 3) c.onThirdUpdate(door);
                               },
                               .onComplete = [&] { ++completions; }});
        // Tells the two actions apart: Stop ends this tween as well, while a new rotation replaces
        // only the old rotation.
        Tween::ValueTo(door, {.time = 0.5f, .onComplete = [&] { ++valueCompletions; }});
        Run(60);
        EXPECT_EQ(updates, 3) << "either way the old rotation takes no further step";
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(Tween::IsTweening(door));
        if (c.endYaw < 0) {
            EXPECT_EQ(valueCompletions, 0) << "stop ends every tween of the object";
            // Three of 30 steps at an even pace would be 9 degrees, so the door has stayed close
            // to where the stop caught it.
            EXPECT_LT(LocalYaw(door), 10.0f);
        } else {
            EXPECT_EQ(valueCompletions, 1) << "a new rotation leaves values alone";
            EXPECT_EQ(door->transform().localRotation, Quaternion::Euler(0, 315, 0));
        }
    }
}

} // namespace
