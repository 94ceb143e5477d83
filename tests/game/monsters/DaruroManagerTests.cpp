// The Daruro state machine in a bare room: chasing, searching, the catch and what follows.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/character/FirstPersonController.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ScreenFader.h"
#include "MonsterScene.h"

using namespace ng;
using State = DaruroManager::State;

namespace {

// These tests put one or two monsters in a room, steer them by posted messages and by moving the
// player, and let game time pass with Run. After each stretch they compare the monster's state
// with what the shared fixture has gathered: the chasing list, which gets true when a chase begins
// and false when it ends, and the counters of catches and of input switched off or on. StartChase
// is the usual beginning, and its order matters: room, monster, one frame, then the wake-up
// message. The test with two monsters repeats those steps itself.
class DaruroManagerTest : public test::MonsterScene {
protected:
    DaruroManager* monster = nullptr;

    // The monster at the origin, awake and chasing the player 5 units ahead.
    void StartChase() {
        BuildRoom(FeetAtEyeDistance(5));
        monster = Daruro({0, 0, 0});
        Run(Frame);
        Messenger::Post(MessageIds::ActivateEnemy);
        Run(0.3);
        // A failed ASSERT leaves only this helper, not the test that called it. The test would run
        // on with its failure already recorded, so later failures may just follow from this one.
        ASSERT_EQ(monster->state, State::Chasing);
        ASSERT_EQ(chasing, std::vector<bool>{true});
    }
};

// The distance goes through FeetAtEyeDistance, so it is measured from the monster's eyes and not
// between the two pairs of feet.
struct CatchCase {
    float distance;
    bool caught;
};

TEST_F(DaruroManagerTest, CatchesOnlyWithinSquaredDistanceTwoOfItsEyes) {
    const CatchCase cases[] = {{1.3f, true}, {1.5f, false}, {3.0f, false}};
    for (const CatchCase& c : cases) {
        SCOPED_TRACE(c.distance);
        // The framework has already run SetUp once before the body, so each case first takes that
        // scene down. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        StartChase();
        MovePlayer(FeetAtEyeDistance(c.distance));
        Run(0.5);
        EXPECT_EQ(caught, c.caught ? 1 : 0);
        EXPECT_EQ(inputDisabled, c.caught ? 1 : 0);
        EXPECT_EQ(monster->isPlayerDead, c.caught);
        EXPECT_EQ(monster->state, c.caught ? State::Attack : State::Chasing);
    }
}

// Time adds up over the steps: the zoom is done 1 second after the player is moved, the screen is
// dark at 2.5, the monster is inactive at 4.5, and at 7.5 there is still just one catch although
// he never moved away.
TEST_F(DaruroManagerTest, TheAttackRunsOnceAndEndsInactiveInTheDark) {
    StartChase();
    // The cast gives null unless the services run on the recording backend, so the assertion comes
    // before the first use of the pointer.
    auto* recording = dynamic_cast<RecordingAudioBackend*>(&AudioManager::TryCurrent()->Backend());
    ASSERT_NE(recording, nullptr);
    MovePlayer(FeetAtEyeDistance(1.3f));
    Run(0.5);
    ASSERT_EQ(caught, 1);
    EXPECT_EQ(chasing, (std::vector<bool>{true, false}));
    EXPECT_EQ(monster->anim->LastTrigger(), "attack");
    EXPECT_FALSE(monster->agent->enabled());
    EXPECT_FALSE(rig->GetComponent<FirstPersonController>()->enabled()) << "the player's view belongs to the close-up";
    const bool shouted = std::any_of(recording->Played().begin(), recording->Played().end(),
                                     [](const auto& play) { return play.group == "Enemy" && play.variation == "shout"; });
    EXPECT_TRUE(shouted);
    Run(0.5); // the close-up's zoom takes half a second
    EXPECT_NEAR(playerView->fieldOfView, DaruroManager::CloseUpFieldOfView, 0.01f);

    // The face ends up one unit in front of the player's camera, and the camera looks at it.
    const Vector3 eye = scene().Find("MainCamera")->transform().Position();
    const Vector3 face = monster->monsterFaceZoomPoint->Position();
    EXPECT_NEAR(Vector3::Distance(eye, face), 1.0f, 0.05f);
    // For unit vectors a dot product above 0.95 means the camera points within about 18 degrees of
    // the face.
    EXPECT_GT(Vector3::Dot(scene().Find("MainCamera")->transform().Forward(), (face - eye).Normalized()), 0.95f);

    EXPECT_TRUE(ScreenFader::Instance()->fadeIn) << "the screen goes dark only two seconds in";
    Run(1.5);
    EXPECT_FALSE(ScreenFader::Instance()->fadeIn);
    Run(2.0);
    EXPECT_EQ(monster->state, State::Inactive);
    Run(3.0);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(inputDisabled, 1);
}

// The wall is 0.2 thick, reaches from the floor to a height of 3 and stands 2 units ahead, between
// the monster and the player 5 units away, so it cuts the line of sight without anyone moving.
TEST_F(DaruroManagerTest, LosingSightSendsItToTheLastKnownPlace) {
    StartChase();
    Wall({0, 1.5f, 2}, {6, 3, 0.2f});
    Run(0.3);
    EXPECT_EQ(monster->state, State::CheckLastKnownLocation);
    EXPECT_EQ(chasing, (std::vector<bool>{true, false}));
    // Without a path to walk the spot counts as reached at once.
    Run(0.5);
    EXPECT_EQ(monster->state, State::Patrolling);
}

TEST_F(DaruroManagerTest, ADoorEndsTheChaseWithANewPatrolLeg) {
    StartChase();
    std::vector<State> states;
    Messenger::Post(MessageIds::DoorTriggered, std::string_view("Enemy_Daruro"));
    // The state is sampled after every frame and kept only when it differs from the last one. The
    // patrol is short, because the player is still visible, and a single look at the end would
    // miss it.
    for (int i = 0; i < 12; ++i) {
        Run(Frame);
        if (states.empty() || states.back() != monster->state) states.push_back(monster->state);
    }
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[0], State::Chasing);
    EXPECT_EQ(states[1], State::Patrolling) << "a door sends it back to patrolling, not searching";
    // Only the second entry is checked, since the renewed chase may already have added a third.
    ASSERT_GE(chasing.size(), 2u);
    EXPECT_FALSE(chasing[1]);
    // Still in plain view, the new leg sees him again at once.
    EXPECT_EQ(states.back(), State::Chasing);
}

// The message carries a monster's name, and this one differs from the listener's. The chase list
// must still hold its single entry, which also rules out a chase that was dropped and quickly
// resumed.
TEST_F(DaruroManagerTest, AnotherMonstersDoorLeavesTheChaseAlone) {
    StartChase();
    Messenger::Post(MessageIds::DoorTriggered, std::string_view("Enemy_Charlie"));
    Run(0.5);
    EXPECT_EQ(monster->state, State::Chasing);
    EXPECT_EQ(chasing, std::vector<bool>{true});
}

// Two monsters hunting one player (the Double): the second does not catch him again
// while the first one's close-up plays, and sees him anew once he is revived.
TEST_F(DaruroManagerTest, APlayerCaughtByOneMonsterIsNotCaughtAgainByTheOther) {
    BuildRoom(FeetAtEyeDistance(5));
    monster = Daruro({0, 0, 0});
    // Doubling the player's offset puts him midway between the two monsters, so both see him from
    // the same distance.
    DaruroManager* other = Daruro(FeetAtEyeDistance(5) * 2.0f);
    Run(Frame);
    Messenger::Post(MessageIds::ActivateEnemy);
    Run(0.3);
    ASSERT_EQ(monster->state, State::Chasing);
    ASSERT_EQ(other->state, State::Chasing);
    MovePlayer(FeetAtEyeDistance(1.3f));
    Run(5.0);
    EXPECT_EQ(caught, 1);
    EXPECT_NE(other->state, State::Attack);
    EXPECT_TRUE(other->isPlayerDead);

    Messenger::Post(MessageIds::PlayerRevived);
    // No frame runs between the post and this check, so the flag has to be cleared inside the post
    // itself.
    EXPECT_FALSE(other->isPlayerDead);
    Run(2.0);
    EXPECT_EQ(caught, 2) << "the revived player, standing where he was caught, is hunted again";
}

TEST_F(DaruroManagerTest, ReviveGivesThePlayerHisViewBackAndTheMonsterPatrols) {
    StartChase();
    MovePlayer(FeetAtEyeDistance(1.3f));
    Run(5.0);
    ASSERT_EQ(monster->state, State::Inactive);
    // He is moved far off before the revive; left within reach, he would be hunted again, as the
    // test with two monsters shows.
    MovePlayer({0, 0, 30});

    Messenger::Post(MessageIds::PlayerRevived);
    EXPECT_EQ(inputEnabled, 1);
    EXPECT_FALSE(chasing.back());
    EXPECT_FLOAT_EQ(playerView->fieldOfView, 65) << "exactly the view read at the start";
    EXPECT_TRUE(rig->GetComponent<FirstPersonController>()->enabled());
    EXPECT_TRUE(ScreenFader::Instance()->fadeIn);
    EXPECT_FALSE(monster->isPlayerDead);
    EXPECT_TRUE(monster->agent->enabled());
    EXPECT_EQ(monster->anim->LastTrigger(), "idle");
    EXPECT_FALSE(monster->monsterOverlayCamera->enabled());
    EXPECT_EQ(monster->state, State::Patrolling);

    // The close-up is over: it would otherwise drag the monster after the player's camera.
    const Vector3 facePosition = monster->transform().Position();
    Run(0.5);
    EXPECT_EQ(monster->state, State::Patrolling);
    // The limit is a squared distance, so 1e-4 allows a drift of one hundredth of a unit. The
    // player's camera is now far away, and a close-up still running would pull the monster well
    // past that.
    EXPECT_LT(Vector3::SqrDistance(monster->transform().Position(), facePosition), 1e-4f);
}

// The revive comes 1 second after the move, before the screen would darken. The 4 seconds that
// follow reach past the moments when an undisturbed attack has gone dark and then inactive, so a
// leftover step of it would show.
TEST_F(DaruroManagerTest, AReviveDuringTheAttackStopsTheFadeToBlack) {
    StartChase();
    MovePlayer(FeetAtEyeDistance(1.3f));
    Run(1.0);
    ASSERT_EQ(caught, 1);
    MovePlayer({0, 0, 30});
    Messenger::Post(MessageIds::PlayerRevived);
    Run(4.0);
    EXPECT_TRUE(ScreenFader::Instance()->fadeIn);
    EXPECT_NE(monster->state, State::Inactive);
}

TEST_F(DaruroManagerTest, EscapingStopsTheMonsterForGood) {
    StartChase();
    Messenger::Post(MessageIds::PlayerEscaped);
    EXPECT_EQ(monster->state, State::Inactive);
    // At 1.3 units a monster that was still hunting would catch him, so the zero below means
    // something.
    MovePlayer(FeetAtEyeDistance(1.3f));
    Run(2.0);
    EXPECT_EQ(monster->state, State::Inactive);
    EXPECT_EQ(caught, 0);
}

} // namespace
