// The pickups' glow beat: 0.3 + 0.3 sin(5 t), published every frame.

#include "game/render/CollectibleBlink.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/ShaderGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ng;

namespace {

// Steps an engine holding one CollectibleBlink and reads back the shader global it writes, first
// against the formula and then for its range. The globals are shared by the whole process, so they
// are cleared before and after each test.
class CollectibleBlinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShaderGlobals::Clear();
        engine.ActiveScene().CreateGameObject("CollectibleBlink")->AddComponent<CollectibleBlink>();
    }
    void TearDown() override { ShaderGlobals::Clear(); }

    Engine engine;
};

} // namespace

TEST_F(CollectibleBlinkTest, FollowsTheGameClockEveryFrame) {
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step(1.0 / 60.0);
        const double t = Time::time();
        // The fallback of -1 lies outside the wave's range, so a value that was never published
        // fails.
        EXPECT_NEAR(ShaderGlobals::GetFloat("_CollectibleBlink", -1), 0.3 + 0.3 * std::sin(5 * t), 1e-5) << "at " << t << " s";
    }
}

TEST_F(CollectibleBlinkTest, StaysWithinZeroAndSixTenthsAndSwingsToBothEnds) {
    float lowest = 1, highest = -1;
    // Two and a half seconds cover two whole swings at five radians a second.
    for (int frame = 0; frame < 150; ++frame) {
        engine.Step(1.0 / 60.0);
        const float blink = ShaderGlobals::GetFloat("_CollectibleBlink", -1);
        ASSERT_GE(blink, 0.0f);
        ASSERT_LE(blink, 0.6f);
        lowest = std::min(lowest, blink);
        highest = std::max(highest, blink);
    }
    // Frames are 0.083 radians apart, so one falls within 0.042 of each extreme, where the wave is
    // less than 0.001 from its end.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.59f);
}
