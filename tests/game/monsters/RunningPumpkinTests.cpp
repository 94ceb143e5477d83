// The running pumpkin in small houses of its own: where it runs, when it sits, being
// caught, what it lets be heard, and that it is there only on Halloween nights.

#include "app/common/GameServices.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Localization.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/RunningPumpkinFSM.h"
#include "game/player/Interactable.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/LevelCatalog.h"
#include "game/world/FloorManager.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace ng;
using State = RunningPumpkinFSM::State;

namespace {

// Drives a RunningPumpkinFSM inside real GameServices, with scripted input and a recording audio
// backend in place of a player and speakers. Load builds a small level, seeds the random numbers,
// hooks the message observers, steps one frame and then looks up the pumpkin and the player's rig;
// the other helpers use those pointers, so a test loads a house first. Time passes only through
// Run and RunUntil, in steps of a sixtieth of a second. Tests move the player by setting the rig's
// position, then read the pumpkin's state, its agent's destination, its last animator trigger and
// the recorded sounds.
constexpr double Frame = 1.0 / 60.0;
constexpr Vector3 Start{1.5f, 0, 1.5f};   // the player's start in both houses
constexpr Vector3 Upstairs{5.5f, 3.2f, 4.5f};

// There is no SetUp: the pointers stay null until a test calls Load or House. The raw pointers own
// nothing; they point into what services holds, and a new Load replaces them.
class RunningPumpkinTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    ScriptedInput* input = nullptr;
    RunningPumpkinFSM* pumpkin = nullptr;
    GameObject* rig = nullptr;
    std::vector<std::string> feedback;
    int pickedUp = 0;

    // Also called by Load, so it has to work when services is still empty. The message tables are
    // cleared because the observers capture this fixture and no test removes them.
    void TearDown() override {
        services.reset();
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
    }

    // Builds the house of `file` (its scene is `sceneName`) in `mode`, lets `before` change
    // it, and runs its first frame.
    void Load(const char* file, const char* sceneName, Mode mode = Mode::HALLOWEEN, const std::function<void()>& before = {}) {
        // Fixes the usual level and mode. Session values a test wants to plant belong in `before`,
        // since Load resets the session on entry and would wipe anything set earlier.
        TearDown();
        // Mode and seed are set ahead of the scene load, so whatever the level decides or draws
        // while it is being built already sees them.
        GameSession::mode = mode;
        Random::Seed(3);
        Interactable::InteractionEnd();
        auto scripted = std::make_unique<ScriptedInput>();
        // The plain pointer is taken before the move hands ownership to the services; the tests
        // steer the input through it afterwards.
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
        ASSERT_TRUE(LevelCatalog::Register(services->scenes(), std::string(NIGHTGLASS_TEST_LEVELS) + "/" + file));
        services->scenes().LoadSceneNow(sceneName);
        // Restarted here so that a test which loads several houses counts from zero in each.
        feedback.clear();
        pickedUp = 0;
        Messenger::AddObserver(MessageIds::ShowFeedback, [this](std::string_view text) { feedback.emplace_back(text); });
        Messenger::AddObserver(MessageIds::PumpkinPickedUp, [this] { ++pickedUp; });
        // Runs between the scene load and the first frame: the level's objects already exist and
        // can be altered, but no frame has been stepped yet.
        if (before) before();
        Run(Frame);
        // The true makes the search include inactive objects. Outside Halloween the pumpkin's
        // object is switched off, and the assertion below would fail without it.
        pumpkin = services->engine().ActiveScene().FindObjectOfType<RunningPumpkinFSM>(true);
        ASSERT_NE(pumpkin, nullptr);
        rig = PlayerManager::Instance()->Player();
        ASSERT_NE(rig, nullptr);
    }
    void House(const std::function<void()>& before = {}) { Load("pumpkin_house.level", "PumpkinHouse", Mode::HALLOWEEN, before); }

    void Run(double seconds) {
        // Rounds to the nearest whole frame, so a quotient just under 18 for 0.3 seconds still
        // gives 18 steps.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / Frame)); ++i) services->engine().Step(Frame);
    }
    // Runs until the pumpkin is in `state`, `seconds` at most; false if it never got there.
    bool RunUntil(State state, double seconds) {
        // The state is tested before each step, so nothing is stepped if the pumpkin is already
        // there, and the return line tests it once more after the last step. A limit of 0.2
        // seconds allows at most 12 steps.
        for (int i = 0; i < static_cast<int>(seconds / Frame) && pumpkin->state != state; ++i) services->engine().Step(Frame);
        return pumpkin->state == state;
    }
    void PlayerTo(Vector3 feet) { rig->transform().SetPosition(feet); }
    // The player steps up to the pumpkin, which wakes it.
    void WakeIt() { PlayerTo(pumpkin->transform().Position()); }
    Vector3 Destination() const { return pumpkin->agent->destination(); }
    bool Tappable() const { return pumpkin->pickUpCollider->enabled(); }
    // Counts over the whole recording since the services were built, not since the last call; a
    // test for silence has to compare two counts. The cast to a reference throws if the backend is
    // not the recording one Load asked for.
    int Played(std::string_view variation) {
        auto& recorder = dynamic_cast<RecordingAudioBackend&>(AudioManager::Current().Backend());
        return static_cast<int>(std::count_if(recorder.Played().begin(), recorder.Played().end(), [&](const PlayedSound& sound) {
            return sound.group == "Halloween" && sound.variation == variation;
        }));
    }
    // The player a step from the sitting pumpkin, towards the middle of the house, looking
    // at it, taps the middle of the screen.
    void StepUpAndTap() {
        const Vector3 at = pumpkin->transform().Position();
        // Flattened and normalised, this puts the player one unit away at the pumpkin's own
        // height. A pumpkin at (1, 3.2, 4.5) gives (5, 0, 0), shortened to (1, 0, 0), so the
        // player stands at (2, 3.2, 4.5).
        Vector3 towardsMiddle = Vector3{6, at.y, 4.5f} - at;
        towardsMiddle.y = 0;
        PlayerTo(at + towardsMiddle.Normalized());
        // Aims half a unit above the pumpkin's origin, so that the tap in the middle of the screen
        // falls on its body and not at its feet.
        rig->GetComponent<FirstPersonController>()->LookAt(at + Vector3{0, 0.5f, 0});
        Run(0.3); // past the taps' cool-down
        input->TapTouch(0, InteractionManager::ScreenSize() * 0.5f);
        Run(2 * Frame);
    }
};

TEST_F(RunningPumpkinTest, OnlyHalloweenHasThePumpkin) {
    // The pumpkin exists in each mode's scene; what differs is whether its object is active and
    // whether the state machine has left Inactive after the first frame.
    for (Mode mode : {Mode::STANDARD, Mode::ENDLESS, Mode::PIXEL, Mode::HALLOWEEN}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Load("pumpkin_house.level", "PumpkinHouse", mode);
        EXPECT_EQ(pumpkin->gameObject().activeSelf(), mode == Mode::HALLOWEEN);
        EXPECT_EQ(pumpkin->state, mode == Mode::HALLOWEEN ? State::WaitingForPlayer : State::Inactive);
    }
}

TEST_F(RunningPumpkinTest, NeverRunsToANodeAtThePlayersHeight) {
    House();
    // Both heights are tried because the choice depends on where the player stands: from 0 it must
    // go up, from 3.2 down. The target is drawn at random, hence 40 draws for each; FindNewTarget
    // sets the destination at once, so no frames are needed between them.
    for (const Vector3 feet : {Start, Upstairs}) {
        PlayerTo(feet);
        for (int draw = 0; draw < 40; ++draw) {
            ASSERT_TRUE(pumpkin->FindNewTarget());
            EXPECT_GT(std::fabs(Destination().y - feet.y), RunningPumpkinFSM::OtherHeight) << "draw " << draw;
        }
    }
}

TEST_F(RunningPumpkinTest, WithNoNodeOffThePlayersHeightItKeepsWaitingAndSpinning) {
    Load("pumpkin_flat.level", "PumpkinFlat");
    EXPECT_FALSE(pumpkin->FindNewTarget());
    const Vector3 at = pumpkin->transform().Position();
    const Quaternion facing = pumpkin->transform().Rotation();
    WakeIt();
    Run(3);
    EXPECT_EQ(pumpkin->state, State::WaitingForPlayer);
    EXPECT_LT(Vector3::Distance(pumpkin->transform().Position(), at), 0.01f);
    // The dot product of two rotations is the cosine of half the angle between them, and its sign
    // carries no meaning, hence fabs. Below 0.9999 means a turn of more than about 1.6 degrees.
    EXPECT_LT(std::fabs(Quaternion::Dot(pumpkin->transform().Rotation(), facing)), 0.9999f) << "it spins on the spot";
    EXPECT_FALSE(Tappable());
    // The pumpkin is still waiting with its pick-up collider off, so a well-aimed tap has nothing
    // to catch.
    StepUpAndTap();
    EXPECT_EQ(pickedUp, 0) << "only a sitting pumpkin can be caught";
}

TEST_F(RunningPumpkinTest, WaitsSpinningUntilThePlayerComesThenRunsUpAndSits) {
    House();
    pumpkin->agent->speed = 20; // there well within the two seconds of a run
    const Quaternion facing = pumpkin->transform().Rotation();
    Run(1);
    EXPECT_EQ(pumpkin->state, State::WaitingForPlayer) << "the player at the door is too far";
    EXPECT_EQ(pumpkin->animator->LastTrigger(), "wait");
    EXPECT_LT(std::fabs(Quaternion::Dot(pumpkin->transform().Rotation(), facing)), 0.9999f);
    EXPECT_FALSE(Tappable());

    WakeIt();
    ASSERT_TRUE(RunUntil(State::Running, 0.2));
    Run(0.1); // off once its way is worked out
    EXPECT_EQ(pumpkin->animator->LastTrigger(), "run");
    EXPECT_FALSE(Tappable());
    ASSERT_TRUE(RunUntil(State::Sitting, 2));
    EXPECT_EQ(pumpkin->animator->LastTrigger(), "sit");
    EXPECT_TRUE(Tappable());
    // Woken from the ground floor it may only choose a node at another height, so it has to end
    // near 3.2.
    EXPECT_NEAR(pumpkin->transform().Position().y, Upstairs.y, 0.3f) << "the player was downstairs";
}

TEST_F(RunningPumpkinTest, ARunNotThereAfterTwoSecondsWaitsThenGoesOnToTheSameNode) {
    House();
    // Slow enough to miss the node in time: two seconds at speed 1 cover roughly two units, which
    // also satisfies the distance check of more than 1 below.
    pumpkin->agent->speed = 1;
    const Vector3 from = pumpkin->transform().Position();
    WakeIt();
    ASSERT_TRUE(RunUntil(State::Running, 0.2));
    // The player leaves at once; if he stayed close, the pumpkin could be woken again as soon as
    // it stopped.
    PlayerTo(Start);
    const Vector3 node = Destination();
    Run(2.4);
    ASSERT_EQ(pumpkin->state, State::WaitingForPlayer);
    const Vector3 stopped = pumpkin->transform().Position();
    EXPECT_GT(Vector3::Distance(stopped, from), 1.0f);
    Run(2);
    EXPECT_EQ(pumpkin->state, State::WaitingForPlayer) << "nobody came near";
    EXPECT_LT(Vector3::Distance(pumpkin->transform().Position(), stopped), 0.05f);

    WakeIt();
    ASSERT_TRUE(RunUntil(State::Running, 0.2));
    // A fresh draw could land elsewhere; the unchanged destination shows that the unfinished run
    // is resumed.
    EXPECT_LT(Vector3::Distance(Destination(), node), 0.01f);
}

TEST_F(RunningPumpkinTest, EachCatchRaisesTheMultiplierAndSendsItToANewNode) {
    House([] { GameSession::pumpkinCounter = 5; }); // left over from an earlier night
    EXPECT_EQ(GameSession::pumpkinCounter, 1) << "every level starts at x1";
    pumpkin->agent->speed = 20;
    const std::string multiplier = Localization::Get("WinCoinMultiplier");
    for (int catches = 1; catches <= 2; ++catches) {
        SCOPED_TRACE(catches);
        // The first round starts from waiting and needs waking. In the second the last catch has
        // already sent the pumpkin running, so the test only waits for it to sit.
        if (pumpkin->state != State::Sitting) {
            if (pumpkin->state == State::WaitingForPlayer) WakeIt();
            ASSERT_TRUE(RunUntil(State::Sitting, 2.5));
        }
        StepUpAndTap();
        EXPECT_EQ(pickedUp, catches);
        // The counter starts at 1, so the first catch makes it 2 and the feedback reads x2, the
        // second x3.
        EXPECT_EQ(GameSession::pumpkinCounter, catches + 1);
        ASSERT_FALSE(feedback.empty());
        EXPECT_EQ(feedback.back(), multiplier + ": x" + std::to_string(catches + 1));
        EXPECT_FALSE(Tappable());
        EXPECT_EQ(pumpkin->state, State::Running);
        // The player now stands at the height where the pumpkin sat, so its next node has to be on
        // another level.
        EXPECT_GT(std::fabs(Destination().y - rig->transform().Position().y), RunningPumpkinFSM::OtherHeight);
    }
}

struct HeardCase {
    const char* name;
    bool otherFloor; // the player counts as upstairs while he stands in the same room
    bool wall;       // a wall between him and the pumpkin
    // True unless both flags are set: being on the same floor or in plain sight is enough by
    // itself.
    bool heard;
};

TEST_F(RunningPumpkinTest, HeardOnlyOnThePlayersFloorOrInItsSight) {
    const HeardCase cases[] = {
        {"same floor, in sight", false, false, true},
        {"same floor, behind a wall", false, true, true},
        {"other floor, in sight", true, false, true},
        {"other floor, behind a wall", true, true, false},
    };
    for (const HeardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The house is rebuilt for each case, so the recorder starts empty and a sound can only
        // come from this case.
        House([&] {
            if (c.otherFloor) FloorManager::Instance()->floor1 = 1.0f; // the player's eye is above it, the pumpkin below
            if (c.wall) {
                GameObject* wall = services->engine().ActiveScene().CreateGameObject("Wall");
                // Centred at 1.3 and 2.6 high, the box reaches from the ground to 2.6, leaving no
                // gap underneath to see through.
                wall->transform().SetPosition({4, 1.3f, 4});
                wall->AddComponent<BoxCollider>(Vector3{0.2f, 2.6f, 6});
            }
        });
        Run(2.5); // the player's floor is known after a second, the sound checked every second
        EXPECT_EQ(Played("pumpkinSit") > 0, c.heard);
    }
}

TEST_F(RunningPumpkinTest, FallsSilentWithinSecondsOfThePlayerGoingUpstairs) {
    House();
    Run(2.5);
    ASSERT_GT(Played("pumpkinSit"), 0);
    PlayerTo(Upstairs);
    Run(2.5);
    // Taken only after the floor and sound checks have had time to notice the move. The three
    // seconds that follow span several of the once-a-second checks, and none may add a sound.
    const int before = Played("pumpkinSit");
    EXPECT_FALSE(AudioManager::Current().IsSoundGroupPlaying("Halloween"));
    Run(3);
    EXPECT_EQ(Played("pumpkinSit"), before);
}

} // namespace
