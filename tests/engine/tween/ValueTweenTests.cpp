/*
 * These tests run value tweens on a real engine, one sixtieth of a second per frame, and check
 * what the callbacks report and when. A test hands Tween::ValueTo a set of arguments wrapped by a
 * Recording, steps a counted number of frames, then compares the recorded order, values and
 * completions with frame arithmetic. The recordings are locals that the tweens call into, so a
 * tween has to be finished or destroyed before its recording goes out of scope. The remaining
 * tests look at the TweenRunner left on the object and at a null target.
 */
#include "TweenTestFixture.h"

#include "engine/tween/TweenRunner.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

// What a value tween reported, in order.
struct Recording {
    // Kept beside the values because order matters here: a start that came after an update would
    // still leave the values right.
    std::vector<std::string> events;
    std::vector<float> values;
    int completions = 0;

    // Takes the arguments by value and replaces their three callbacks, keeping timing, range and
    // easing as given. The callbacks capture this, so the recording must neither move nor die
    // while the tween can still report.
    ValueTweenArgs Into(ValueTweenArgs args) {
        args.onStart = [this] { events.push_back("start"); };
        args.onUpdate = [this](float v) {
            events.push_back("update");
            values.push_back(v);
        };
        args.onComplete = [this] {
            events.push_back("complete");
            ++completions;
        };
        return args;
    }
};

using ValueTweenTest = TweenTest;

// Each case gets its own object and recording. The easings differ on purpose in shape: easeOutBack
// runs past its target on the way, which a clamped interpolation would hide.
TEST_F(ValueTweenTest, ReportsEachFrameAndEndsExactlyOnTarget) {
    struct Case {
        float from, to;
        EaseType ease;
    };
    const Case cases[] = {{0, 1, EaseType::linear},
                          {10, -10, EaseType::linear},
                          {0, 1, EaseType::easeInOutQuad},
                          {0.3f, 0.7f, EaseType::easeOutBack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " ease " << static_cast<int>(c.ease));
        GameObject* lamp = Make("lamp");
        Recording seen;
        Tween::ValueTo(lamp, seen.Into({.from = c.from, .to = c.to, .time = 0.1f, .easeType = c.ease}));
        Run(10);

        ASSERT_EQ(seen.values.size(), 6u) << "a tenth of a second is six frames";
        // Leaves out the last value, which is checked exactly further down. Value i belongs to
        // frame i + 1, so with 0 to 1 linear the first is 1/6 and the fifth 5/6.
        for (size_t i = 0; i + 1 < seen.values.size(); ++i) {
            const float expected = Mathf::LerpUnclamped(c.from, c.to, Ease(c.ease, (i + 1) / 6.0f));
            EXPECT_NEAR(seen.values[i], expected, 1e-4f) << "frame " << i + 1;
        }
        // Compared without a tolerance: the final report must be the target itself, not an eased
        // value that rounds close to it.
        EXPECT_EQ(seen.values.back(), c.to);
        EXPECT_EQ(seen.events.front(), "start");
        EXPECT_EQ(seen.events.back(), "complete");
        EXPECT_EQ(seen.completions, 1);
        EXPECT_FALSE(Tween::IsTweening(lamp));
    }
}

TEST_F(ValueTweenTest, DelayHoldsTheStartBack) {
    GameObject* lamp = Make("lamp");
    Recording seen;
    Tween::ValueTo(lamp, seen.Into({.time = 0.5f, .delay = 0.5f, .easeType = EaseType::linear}));
    // 29 frames are 0.483 s, just short of the 0.5 s delay.
    Run(29);
    EXPECT_TRUE(seen.events.empty()) << "nothing happens during the delay";
    EXPECT_TRUE(Tween::IsTweening(lamp)) << "but it counts as running";
    Run(2);
    ASSERT_FALSE(seen.values.empty());
    EXPECT_EQ(seen.events.front(), "start");
    // One linear frame of a 0.5 s run covers 1/30, about 0.033, and two cover 0.067. The bound
    // therefore fails if time spent in the delay leaks into the run.
    EXPECT_LT(seen.values.front(), 0.05f) << "the run starts from `from` when the delay ends";
    // 31 frames have run, so this stops at frame 59, one short of the sixty that delay and time
    // add up to.
    Run(59 - 31);
    EXPECT_EQ(seen.completions, 0);
    Run(1);
    EXPECT_EQ(seen.completions, 1) << "delay plus time is one second";
    EXPECT_EQ(seen.values.back(), 1.0f);
}

TEST_F(ValueTweenTest, GameTimeFollowsTheTimeScaleAndRealTimeIgnoresIt) {
    struct Case {
        float timeScale;
        int gameFramesToFinish; // 0: never finishes while the scale holds
    };
    // At half scale a frame advances game time by 1/120 s, so 0.5 s takes 60 frames.
    for (const Case c : {Case{0.0f, 0}, Case{0.5f, 60}}) {
        SCOPED_TRACE(c.timeScale);
        GameObject* menu = Make("menu");
        Recording game, real;
        Time::SetTimeScale(c.timeScale);
        Tween::ValueTo(menu, game.Into({.time = 0.5f, .easeType = EaseType::linear}));
        Tween::ValueTo(menu, real.Into({.time = 0.5f, .easeType = EaseType::linear, .ignoreTimeScale = true}));
        Run(30);
        EXPECT_EQ(real.completions, 1) << "half a real second is thirty frames at any scale";
        if (c.gameFramesToFinish == 0) {
            Run(300);
            EXPECT_EQ(game.completions, 0);
            ASSERT_FALSE(game.values.empty());
            EXPECT_EQ(game.values.back(), 0.0f) << "a paused tween stays at its start";
        } else {
            // 30 frames ran above, so this reaches one frame before the expected finish and the
            // next Run(1) lands on it.
            Run(c.gameFramesToFinish - 31);
            EXPECT_EQ(game.completions, 0);
            Run(1);
            EXPECT_EQ(game.completions, 1);
        }
        Time::SetTimeScale(1);
        Destroy(menu); // a paused row's tween must not outlive the locals it reports into
        Run(1);
    }
}

TEST_F(ValueTweenTest, ValuesOnOneObjectRunSideBySide) {
    GameObject* lamp = Make("lamp");
    Recording flicker, fade;
    Tween::ValueTo(lamp, flicker.Into({.from = 1, .to = 0.2f, .time = 0.25f}));
    Tween::ValueTo(lamp, fade.Into({.from = 0, .to = 5, .time = 0.5f}));
    // The tweens need 15 and 30 frames. The extra frame shows that a finished one stops reporting,
    // since the count below stays at 30.
    Run(31);
    EXPECT_EQ(flicker.completions, 1);
    EXPECT_EQ(fade.completions, 1);
    EXPECT_EQ(flicker.values.back(), 0.2f);
    EXPECT_EQ(fade.values.back(), 5.0f);
    EXPECT_EQ(fade.values.size(), 30u) << "the second was not cut short by the first";
}

TEST_F(ValueTweenTest, AnIdleObjectCostsNothingAndTweensAgainLater) {
    GameObject* lamp = Make("lamp");
    Recording first, second;
    Tween::ValueTo(lamp, first.Into({.time = 0.1f}));
    // Six frames finish the tween and the other four leave the runner idle.
    Run(10);
    const TweenRunner* runner = lamp->GetComponent<TweenRunner>();
    ASSERT_NE(runner, nullptr);
    EXPECT_FALSE(runner->enabled()) << "no per-frame visit while nothing runs";

    Tween::ValueTo(lamp, second.Into({.from = 2, .to = 3, .time = 0.1f}));
    Run(10);
    EXPECT_EQ(second.completions, 1);
    EXPECT_EQ(second.values.back(), 3.0f);
    // The second tween woke the existing runner instead of adding another.
    EXPECT_EQ(lamp->GetComponents<TweenRunner>().size(), 1u);
}

TEST_F(ValueTweenTest, ZeroTimeLandsOnTheTargetInOneFrame) {
    GameObject* lamp = Make("lamp");
    Recording seen;
    Tween::ValueTo(lamp, seen.Into({.from = 4, .to = 8, .time = 0}));
    Run(1);
    // Comparing the whole vector also rules out a report of the starting value 4 before the
    // target.
    EXPECT_EQ(seen.values, std::vector<float>{8.0f});
    EXPECT_EQ(seen.completions, 1);
}

TEST_F(ValueTweenTest, MissingObjectIsReportedNotFollowed) {
    LogCapture log;
    int calls = 0;
    // The callback captures a local by reference, and the 70 frames below give a wrongly started
    // tween more than a second to call it.
    Tween::ValueTo(nullptr, {.onUpdate = [&](float) { ++calls; }});
    Tween::Stop(nullptr);
    Run(70);
    EXPECT_TRUE(log.Contains("Tween::ValueTo"));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Tween::IsTweening(nullptr));
}

} // namespace
