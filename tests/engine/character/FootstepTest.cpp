/*
 * Walks the rig with scripted keys and checks when footsteps fire, how far apart they land and
 * where their sound goes. StepLog subscribes to onFootstep and notes the rig's position and
 * grounded flag at each step. The tests compare those notes with the sounds in the recording
 * backend, or with the volumes handed to a sink that replaces the audio. Subscribers and sinks are
 * locals of a test, so each has to outlive the frames that can still reach it.
 */
#include "CharacterTestFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

using FootstepTest = CharacterTest;

struct StepLog {
    std::vector<Vector3> places;
    std::vector<bool> grounded;

    // The callback captures this log by address, so the log must neither move nor go out of scope
    // while frames still run with it subscribed.
    void Listen(FirstPersonController* player, GameObject* rig) {
        player->onFootstep.Subscribe([this, player, rig] {
            places.push_back(rig->transform().Position());
            grounded.push_back(player->isGrounded());
        });
    }
    // Gaps are measured on the ground plane, so a difference in height does not lengthen them. A
    // log of n places gives n - 1 gaps, and none for an empty or single-entry log.
    std::vector<float> Spacings() const {
        std::vector<float> gaps;
        for (size_t i = 1; i < places.size(); ++i) gaps.push_back(Vector3::Distance(Flat(places[i]), Flat(places[i - 1])));
        return gaps;
    }
};

TEST_F(FootstepTest, StepsFallOneStrideApartAndPlayWhereThePlayerIs) {
    struct Case {
        const char* state;
        float stride;
    };
    const float walkStride = player->footsteps.strideLength;
    const std::vector<Case> cases{{nullptr, walkStride}, {"Run", walkStride * ControllerStates::Run().strideMultiplier}};
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "walk");
        if (c.state) player->SetState(c.state, true);
        StepLog log;
        log.Listen(player, rig);
        // Emptying the backend's log lets Played()[i] line up with log.places[i] below; otherwise
        // the second case would still see the steps of the first.
        sound->ClearLog();
        script->Press(KeyCode::W);
        const float startZ = rig->transform().Position().z;
        RunSeconds(8);
        const float distance = rig->transform().Position().z - startZ;
        script->ReleaseAllKeys();
        // The log dies at the end of this pass, so it is unsubscribed before Settle runs more
        // frames in which the body may still step.
        player->onFootstep.Clear();

        const auto gaps = log.Spacings();
        ASSERT_GE(gaps.size(), 5u);
        // Steps are raised on whole frames, so a gap can be off by one frame's travel. At 3 units
        // a second, for example, that would be 3 / 60 = 0.05.
        const float perFrame = player->motion.walkSpeed * (c.state ? ControllerStates::Run().speedMultiplier : 1.0f) / 60;
        for (float gap : gaps) EXPECT_NEAR(gap, c.stride, perFrame + 1e-3f);
        // The distance rarely holds a whole number of strides, so the count may differ by the one
        // left unfinished.
        EXPECT_NEAR(static_cast<float>(log.places.size()), distance / c.stride, 1.01f);

        ASSERT_EQ(FootstepsPlayed(), static_cast<int>(log.places.size()));
        for (size_t i = 0; i < log.places.size(); ++i) {
            const PlayedSound& played = sound->Played()[i];
            EXPECT_TRUE(played.spatial);
            EXPECT_NEAR(Vector3::Distance(played.position, log.places[i]), 0, 1e-4f);
        }
        Settle();
        player->States().DeactivateAll();
    }
}

TEST_F(FootstepTest, StandingTurningOrFallingMakesNoSteps) {
    Settle();
    script->SetMouseMotionEachFrame({40, 0});
    RunSeconds(3);
    // The count runs from the creation of the rig, so it also shows that the landing during Settle
    // made no sound.
    EXPECT_EQ(FootstepsPlayed(), 0) << "turning on the spot";
    script->SetMouseMotionEachFrame({});

    StepLog log;
    log.Listen(player, rig);
    // W is held during the drop, so the rig has a walking wish in mid-air; a step raised there
    // would be logged with its grounded flag false.
    rig->transform().SetPosition({0, 12, 0});
    script->Press(KeyCode::W);
    RunSeconds(4);
    ASSERT_FALSE(log.places.empty()) << "steps once down";
    for (bool onGround : log.grounded) EXPECT_TRUE(onGround);

    script->ReleaseAllKeys();
    // Steps made while slowing down still count, so the reference is taken half a second after the
    // key is let go.
    Run(30);
    const int afterStopping = FootstepsPlayed();
    RunSeconds(3);
    EXPECT_EQ(FootstepsPlayed(), afterStopping) << "standing still";
}

TEST_F(FootstepTest, DrunkStepsAreShortAndUneven) {
    StepLog log;
    log.Listen(player, rig);
    Settle();
    player->SetState("Drunk", true);
    script->Press(KeyCode::W);
    RunSeconds(3); // let the sway come in fully
    // Only the places are dropped, which leaves grounded out of step with them; this test reads
    // the places alone.
    log.places.clear();
    RunSeconds(20);
    const auto gaps = log.Spacings();
    ASSERT_GE(gaps.size(), 10u);
    float total = 0;
    for (float gap : gaps) total += gap;
    const float mean = total / static_cast<float>(gaps.size());
    // These are iterators into gaps, and the size check above ensures that there is an element to
    // point at.
    const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
    EXPECT_NEAR(mean, player->footsteps.strideLength * ControllerStates::Drunk().strideMultiplier, 0.08f);
    EXPECT_GT(*longest - *shortest, 0.15f) << "a stagger, not a march";
}

class CountingSink : public IFootstepSink {
public:
    std::vector<float> volumes;
    void PlayFootstep(Transform&, float volume) override { volumes.push_back(volume); }
};

TEST_F(FootstepTest, StepsGoToTheNamedGroupOrToTheGamesOwnSink) {
    audio.CreateGroup("gravel");
    AudioClip crunch;
    crunch.samples.assign(2205, 0.0f);
    audio.AddVariation("gravel", "crunch", crunch);
    player->footstepGroup = "gravel";
    Settle();
    script->Press(KeyCode::W);
    RunSeconds(3);
    EXPECT_GT(FootstepsPlayed("gravel"), 2);
    EXPECT_EQ(FootstepsPlayed("footsteps"), 0);

    CountingSink sink;
    player->footstepSink = &sink;
    player->footstepVolume = 0.5f;
    player->SetState("Run", true);
    // W stays down from the first half, so the player is still walking and any sound that bypassed
    // the sink would raise this number.
    const int heard = static_cast<int>(sound->Played().size());
    RunSeconds(3);
    EXPECT_EQ(static_cast<int>(sound->Played().size()), heard) << "the sink takes over";
    ASSERT_GT(sink.volumes.size(), 2u);
    for (float volume : sink.volumes) EXPECT_FLOAT_EQ(volume, 0.5f * ControllerStates::Run().footstepVolumeMultiplier);
    // The controller holds a plain pointer to a local, so it is cleared before the sink goes away.
    player->footstepSink = nullptr;
}

} // namespace
