/*
 * Checks the easing curves by value and by shape: exact ends, clamping outside 0 to 1, known
 * midpoints, steady rise, mirror symmetry and overshoot. Each test samples Ease on a grid fine
 * enough to show the property it is after.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ng;

namespace {

constexpr EaseType AllTypes[] = {EaseType::linear,        EaseType::easeInQuad,    EaseType::easeOutQuad,
                                 EaseType::easeInOutQuad, EaseType::easeInOutSine, EaseType::easeOutBack};

TEST(Ease, EndsAreExactAndMidpointsMatchTheirCurve) {
    struct Case {
        EaseType type;
        float half;
    };
    // easeInQuad gives 0.5 * 0.5 = 0.25. For easeOutBack, with the usual constant 1.70158, the
    // half value is 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975, already above 1.
    const Case cases[] = {
        {EaseType::linear, 0.5f},        {EaseType::easeInQuad, 0.25f},    {EaseType::easeOutQuad, 0.75f},
        {EaseType::easeInOutQuad, 0.5f}, {EaseType::easeInOutSine, 0.5f}, {EaseType::easeOutBack, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Ease(c.type, 0.0f), 0.0f);
        EXPECT_EQ(Ease(c.type, 1.0f), 1.0f);
        EXPECT_NEAR(Ease(c.type, 0.5f), c.half, 1e-5f);
        EXPECT_EQ(Ease(c.type, -0.5f), 0.0f) << "clamped below";
        EXPECT_EQ(Ease(c.type, 1.5f), 1.0f) << "clamped above";
    }
}

TEST(Ease, CurvesWithoutOvershootNeverTurnBack) {
    for (const EaseType type : AllTypes) {
        // This curve rises past 1 and falls back, so it would break both checks below.
        if (type == EaseType::easeOutBack) continue;
        SCOPED_TRACE(static_cast<int>(type));
        float previous = 0;
        for (int i = 1; i <= 100; ++i) {
            const float value = Ease(type, i / 100.0f);
            ASSERT_GE(value, previous) << "at " << i / 100.0f;
            ASSERT_LE(value, 1.0f);
            previous = value;
        }
    }
}

TEST(Ease, InAndOutCurvesMirrorEachOther) {
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.0f;
        // For t = 0.25 the out curve gives 0.4375, which is 1 minus the in curve at 0.75 (0.5625).
        EXPECT_NEAR(Ease(EaseType::easeOutQuad, t), 1 - Ease(EaseType::easeInQuad, 1 - t), 1e-6f) << t;
        for (const EaseType symmetric : {EaseType::easeInOutQuad, EaseType::easeInOutSine}) {
            EXPECT_NEAR(Ease(symmetric, t), 1 - Ease(symmetric, 1 - t), 1e-6f) << t;
        }
    }
}

TEST(Ease, BackOvershootsThenSettles) {
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Ease(EaseType::easeOutBack, i / 100.0f));
    // The curve tops out near 1.10, so the two bounds leave about 0.05 on either side.
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(peak, 1.15f);
    EXPECT_GT(Ease(EaseType::easeOutBack, 0.99f), 1.0f) << "comes back down onto 1 from above";
    EXPECT_GT(Ease(EaseType::easeOutBack, 0.1f), 0.0f) << "no wind-up below 0 at the start";
}

} // namespace
