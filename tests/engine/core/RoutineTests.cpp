/*
 * Runs coroutines on a Host component and checks in which frame they resume and when their memory
 * is released. A routine runs up to its first wait inside StartRoutine, and later engine steps
 * resume it. Host stamps its events with the frame count, which starts at 0 in a new engine, so
 * the expected strings pin exact frames. Stopping, deactivation and destruction are checked
 * through guards that count the coroutine frames being destroyed.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ng;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Counts the destruction of routine frames: a local of this type dies with its frame.
struct FrameGuard {
    // Points to a local of the test body, which ends before the fixture's engine does, so the
    // routines holding a guard must be freed before the test returns.
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

class Host : public Component {
public:
    std::vector<std::string> events;
    int64_t Frame() const { return Time::frameCount(); }
    // An event marked in frame 60 as "one second" is stored as "one second@60".
    void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { lateUpdateFrame = Time::frameCount(); }
    // Starts at -1 so that it matches no frame count before LateUpdate has run, as counting begins
    // at 0.
    int64_t lateUpdateFrame = -1;
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Initialisers run in declaration order, so the engine must stay declared above the host.
    Host* host = engine.ActiveScene().CreateGameObject("host")->AddComponent<Host>();
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(Frame);
    }
};

TEST_F(RoutineTest, GameSecondsWaitsExactlyAndStandsStillWhilePaused) {
    // The host is a parameter because parameters are copied into the coroutine frame, while
    // captures stay in the lambda object and are reached through it.
    auto wait = [](Host* h) -> Routine {
        h->Mark("start");
        co_await WaitForSeconds(1.0f);
        h->Mark("one second");
        co_await WaitForSeconds(0.5f);
        h->Mark("half more");
    };
    host->StartRoutine(wait(host));
    Run(60);
    // Sixty steps of 1/60 make one second, and rounding in that sum must not push the resume to
    // frame 61.
    EXPECT_EQ(host->events, (std::vector<std::string>{"start@0", "one second@60"}));
    Time::SetTimeScale(0);
    Run(600);
    EXPECT_EQ(host->events.size(), 2u) << "game time is paused";
    Time::SetTimeScale(1);
    Run(30);
    // Frames keep counting during the pause: 60 + 600 + 30 gives 690, though just 30 of those last
    // 630 frames count towards the half second.
    EXPECT_EQ(host->events.back(), "half more@690");
}

TEST_F(RoutineTest, RealSecondsKeepsWaitingThroughAPause) {
    auto wait = [](Host* h) -> Routine {
        co_await WaitForRealSeconds(0.5f);
        h->Mark("real");
    };
    Time::SetTimeScale(0);
    host->StartRoutine(wait(host));
    Run(30);
    EXPECT_EQ(host->events, (std::vector<std::string>{"real@30"}));
}

TEST_F(RoutineTest, FrameWaitsConditionsAndEndOfFrame) {
    bool open = false;
    auto steps = [](Host* h, bool* gate) -> Routine {
        co_await NextFrame();
        h->Mark("next");
        co_await EndOfFrame();
        // EndOfFrame resumes within frame 1, after LateUpdate has stored that same number.
        // Resuming before LateUpdate would find an older value and record "end too early".
        h->events.push_back(h->lateUpdateFrame == Time::frameCount() ? "end after late update" : "end too early");
        // The gate is read through a pointer, so the condition sees the change the test makes
        // between frames.
        co_await WaitUntil([gate] { return *gate; });
        h->Mark("gate");
    };
    host->StartRoutine(steps(host, &open));
    Run(5);
    EXPECT_EQ(host->events, (std::vector<std::string>{"next@1", "end after late update"}));
    open = true;
    Run(1);
    EXPECT_EQ(host->events.back(), "gate@6");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndInsideTheOuterOne) {
    auto inner = [](Host* h) -> Routine {
        h->Mark("inner begins");
        co_await WaitForSeconds(0.1f);
        h->Mark("inner ends");
    };
    // The inner lambda is a capture, read again after the first wait, so the outer lambda object
    // must stay alive while its routine runs.
    auto outer = [inner](Host* h) -> Routine {
        h->Mark("outer begins");
        co_await inner(h);
        h->Mark("outer ends");
        co_await inner(h);
    };
    host->StartRoutine(outer(host));
    Run(20);
    // Each wait of 0.1 seconds takes six frames. The outer routine goes on in the frame in which
    // the inner one ends, so the second round starts at 6 and ends at 12 with no frame lost
    // between.
    EXPECT_EQ(host->events, (std::vector<std::string>{"outer begins@0", "inner begins@0", "inner ends@6",
                                                      "outer ends@6", "inner begins@6", "inner ends@12"}));
}

TEST_F(RoutineTest, StoppedRoutinesNeverResumeAndTheirFramesAreFreed) {
    int freed = 0;
    auto forever = [](Host* h, int* counter) -> Routine {
        FrameGuard guard{counter};
        while (true) {
            co_await NextFrame();
            h->Mark("tick");
        }
    };
    const RoutineHandle first = host->StartRoutine(forever(host, &freed));
    host->StartRoutine(forever(host, &freed));
    host->StartRoutine(forever(host, &freed));
    Run(1);
    EXPECT_EQ(host->events.size(), 3u);
    host->StopRoutine(first);
    // Stopping destroys the suspended frame at once, without waiting for a step.
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(engine.Routines().IsRunning(first));
    host->StopRoutine(first); // stopping twice is harmless
    Run(1);
    // Three ticks from the first frame plus two from the routines still running.
    EXPECT_EQ(host->events.size(), 5u);
    host->StopAllRoutines();
    EXPECT_EQ(freed, 3);
    Run(3);
    EXPECT_EQ(host->events.size(), 5u);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesDieWithTheirObjectOrItsDeactivation) {
    int freed = 0;
    auto nested = [](Host* h, int* counter) -> Routine {
        FrameGuard guard{counter};
        co_await WaitForSeconds(100);
        h->Mark("never");
    };
    auto outer = [nested](Host* h, int* counter) -> Routine {
        FrameGuard guard{counter};
        co_await nested(h, counter);
        h->Mark("never");
    };
    GameObject* doomed = engine.ActiveScene().CreateGameObject("doomed");
    auto* doomedHost = doomed->AddComponent<Host>();
    // Each outer routine holds a nested one, so two coroutine frames hang on each host and four in
    // total.
    doomedHost->StartRoutine(outer(doomedHost, &freed));
    host->StartRoutine(outer(host, &freed));
    Destroy(doomed);
    Run(1);
    EXPECT_EQ(freed, 2) << "the outer and the nested frame are both freed";

    host->gameObject().SetActive(false);
    // Deactivation frees the routines immediately, unlike Destroy, which needed a step. Activating
    // the object again does not bring them back.
    EXPECT_EQ(freed, 4);
    host->gameObject().SetActive(true);
    Run(200 * 60 / 60);
    EXPECT_TRUE(host->events.empty());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    int freed = 0;
    auto selfStopping = [](Host* h, int* counter) -> Routine {
        FrameGuard guard{counter};
        // The routine is executing its own frame here, so that frame can't be freed yet. It runs
        // on to the next co_await and is released there, still inside StartRoutine, which is why
        // the count is 1 before any step.
        h->StopAllRoutines();
        h->Mark("still running until the wait");
        co_await NextFrame();
        h->Mark("never");
    };
    host->StartRoutine(selfStopping(host, &freed));
    EXPECT_EQ(freed, 1);
    Run(2);
    EXPECT_EQ(host->events, (std::vector<std::string>{"still running until the wait@0"}));
}

TEST_F(RoutineTest, ARoutineDestroyingItsOwnObjectIsSafe) {
    auto suicide = [](Host* h) -> Routine {
        co_await NextFrame();
        // Destruction waits for the end of the frame, so the host may still be used on the next
        // line. The routine does not get past the wait after that.
        Destroy(&h->gameObject());
        h->Mark("after destroy");
        co_await NextFrame();
        h->Mark("never");
    };
    host->StartRoutine(suicide(host));
    Run(3);
    EXPECT_EQ(GameObject::Find("host"), nullptr);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    auto noop = []() -> Routine { co_return; };
    host->gameObject().SetActive(false);
    LogCapture log;
    // A refused start gives an invalid handle and a log entry naming the object.
    EXPECT_FALSE(host->StartRoutine(noop()).IsValid());
    EXPECT_TRUE(log.Contains("inactive object \"host\""));
}

TEST_F(RoutineTest, ARoutineEndingAtOnceLeavesNothingRunning) {
    auto immediate = [](Host* h) -> Routine {
        h->Mark("ran");
        co_return;
    };
    const RoutineHandle handle = host->StartRoutine(immediate(host));
    // The body finished inside StartRoutine, so the handle it returned already refers to nothing
    // running.
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

} // namespace
