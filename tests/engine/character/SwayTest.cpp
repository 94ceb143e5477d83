/*
 * Walks the rig forward frame by frame and measures how swaying states roll the camera and bend
 * the path. A sober walk gives the baseline, then Drunk is switched on, measured and switched off
 * to see the sway fade. Extremes are gathered on each frame, since a single sample could catch the
 * sway near its middle. A second test checks that two swaying states add to each other.
 */
#include "CharacterTestFixture.h"

#include <algorithm>
#include <cmath>

using namespace ng;
using namespace ng::tests;

namespace {

using SwayTest = CharacterTest;

// Signed roll: DeltaAngle turns 355 into -5, so leaning left and right land on opposite sides of
// zero.
float Roll(GameObject* head) { return Mathf::DeltaAngle(0, head->transform().LocalEulerAngles().z); }

// Heading of the last frame's walk, in degrees off +Z.
float HeadingOff(const FirstPersonController& player) {
    // Taking x before z measures the angle from +Z: a velocity of (1, 0, 1) gives 45 degrees, and
    // standing still gives 0.
    const Vector3 v = Flat(player.velocity());
    return std::atan2(v.x, v.z) * Mathf::Rad2Deg;
}

// All extremes start at zero, so minRoll stays 0 unless the view leans to the negative side, and
// likewise maxRoll for the positive one.
struct Trace {
    float minRoll = 0, maxRoll = 0;
    float maxHeadingOff = 0;
    float maxSideways = 0;
};

TEST_F(SwayTest, DrunkSwaysTheViewAndBendsThePathYetStillGetsThere) {
    Settle();
    script->Press(KeyCode::W);
    auto walk = [&](int frames) {
        Trace trace;
        for (int i = 0; i < frames; ++i) {
            Run(1);
            trace.minRoll = std::min(trace.minRoll, Roll(head));
            trace.maxRoll = std::max(trace.maxRoll, Roll(head));
            trace.maxHeadingOff = std::max(trace.maxHeadingOff, std::fabs(HeadingOff(*player)));
            trace.maxSideways = std::max(trace.maxSideways, std::fabs(rig->transform().Position().x));
        }
        return trace;
    };

    const Trace sober = walk(120);
    // Without a swaying state the roll must be exactly zero, not merely small.
    EXPECT_EQ(sober.minRoll, 0.0f);
    EXPECT_EQ(sober.maxRoll, 0.0f);
    EXPECT_LT(sober.maxHeadingOff, 0.01f);

    const float startZ = rig->transform().Position().z;
    player->SetState("Drunk", true);
    const Trace drunk = walk(600);
    const float progress = rig->transform().Position().z - startZ;

    EXPECT_LT(drunk.minRoll, -3.0f) << "leans one way";
    EXPECT_GT(drunk.maxRoll, 3.0f) << "and the other";
    EXPECT_LE(std::max(-drunk.minRoll, drunk.maxRoll), ControllerStates::Drunk().swayRollDegrees + 0.01f);
    EXPECT_GT(drunk.maxHeadingOff, 10.0f) << "the walk wanders";
    EXPECT_GT(drunk.maxSideways, 0.3f);
    // The 600 frames last 10 seconds, hence the factor. The path bends, so only three quarters of
    // the straight distance is asked for.
    const float straight = player->motion.walkSpeed * ControllerStates::Drunk().speedMultiplier * 10;
    EXPECT_GT(progress, 0.75f * straight) << "but keeps heading forward";
    EXPECT_NEAR(Vector3::Distance(rig->transform().Forward(), Vector3::Forward()), 0, 1e-4f)
        << "the body's own facing is left alone";

    // Sobering up fades out instead of snapping back.
    player->SetState("Drunk", false);
    // Read before any frame runs with the state off, so a sway that vanished at once would show as
    // a jump on the next frame.
    const float rollAtStop = Roll(head);
    Run(1);
    EXPECT_NEAR(Roll(head), rollAtStop, 1.0f);
    // The whole fade is run through first; the walk after it must then be as level and straight as
    // the sober one.
    RunSeconds(ControllerStates::Drunk().swayFadeSeconds);
    const Trace after = walk(60);
    EXPECT_NEAR(after.minRoll, 0, 1e-4f);
    EXPECT_NEAR(after.maxRoll, 0, 1e-4f);
    EXPECT_LT(after.maxHeadingOff, 0.01f);
}

TEST_F(SwayTest, TwoSwayingStatesSwayMoreThanOne) {
    ControllerState dizzy = ControllerStates::Drunk();
    dizzy.name = "Dizzy";
    // Dizzy is a renamed copy of Drunk with its own frequency, so both can be active side by side
    // in the table.
    dizzy.swayFrequency = 0.5f;
    player->AddState(dizzy);
    Settle();
    auto widestRoll = [&](int frames) {
        float widest = 0;
        for (int i = 0; i < frames; ++i) {
            Run(1);
            widest = std::max(widest, std::fabs(Roll(head)));
        }
        return widest;
    };
    player->SetState("Drunk", true);
    const float one = widestRoll(600);
    player->SetState("Dizzy", true);
    const float two = widestRoll(600);
    // Both stretches last 10 seconds, giving each a like chance to reach its widest lean. Drunk
    // stays on during the second, so the extra roll comes from Dizzy.
    EXPECT_GT(two, one * 1.3f);
    EXPECT_TRUE(player->IsStateActive("Drunk"));
    EXPECT_TRUE(player->IsStateActive("Dizzy"));
}

} // namespace
