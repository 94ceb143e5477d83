// The sounds the set-up hands out, heard in a level: the monster's steps from where it
// is, and the player's own voice at the moments that make him speak.

#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/character/FirstPersonController.h"
#include "engine/messaging/MessageBus.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/Captions.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/MonsterNoises.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "game/world/FloorManager.h"
#include "game/player/PlayerManager.h"
#include "MonsterScene.h"
#include "tests/support/ScopedDataFolder.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ng;

namespace {

// Listens to a monster in a small built room through the recording audio backend, which logs each
// sound played. Build sets the session's choices, places the monsters, lets the floors settle and
// empties the log, so a test hears only what it causes itself. Walk then moves the monster by
// hand, while posted messages and the player's controller bring out the player's voice. The last
// test does without the fixture and follows Daruro's steps through the full Mansion as far as the
// captions.
class MonsterNoisesTest : public test::MonsterScene {
protected:
    EnemyManager* manager = nullptr;
    GameObject* monster = nullptr;

    void Build(Enemy chosen, charcter who = charcter::male) {
        // The choices are set before anything is built, since the monsters and the noises are made
        // for the session as it stands at that moment.
        GameSession::enemy = chosen;
        GameSession::character = who;
        BuildRoom({0, 0, 30});
        scene().BeginBuild();
        manager = Prefabs::Monsters(scene(), {0, 0, 0});
        scene().EndBuild();
        monster = manager->MonsterObject(chosen);
        Run(FloorManager::FloorUpdatePeriod + Frame); // the floors are known
        // Drops whatever sounded during the set-up; otherwise the counts below would include it.
        Recorder().ClearLog();
    }
    // The cast is to a reference, so any other backend throws std::bad_cast instead of giving a
    // null pointer.
    static RecordingAudioBackend& Recorder() { return dynamic_cast<RecordingAudioBackend&>(AudioManager::Current().Backend()); }
    // Returns copies in the order of the log, which the tests of alternating voices rely on.
    static std::vector<PlayedSound> PlayedOf(std::string_view group) {
        std::vector<PlayedSound> found;
        for (const PlayedSound& played : Recorder().Played()) {
            if (played.group == group) found.push_back(played);
        }
        return found;
    }
    // Walks the monster straight along +X, at `speed` metres a second.
    void Walk(double seconds, float speed) {
        const int frames = static_cast<int>(seconds / Frame);
        for (int i = 0; i < frames; ++i) {
            // The position is set before each frame, so every frame sees a small move of speed
            // times Frame, as from real walking, and never one long jump.
            monster->transform().SetPosition(monster->transform().Position() + Vector3{speed * static_cast<float>(Frame), 0, 0});
            Run(Frame);
        }
    }
};

TEST_F(MonsterNoisesTest, AWalkingMonsterStepsOncePerStrideWhereItIs) {
    Build(Enemy::Witch);
    Walk(4.0, 1.5f); // six metres
    const auto steps = PlayedOf("MonsterStep");
    // Five steps in six metres fit a stride of more than 1 m and at most 1.2 m; a change of
    // StrideMetres beyond that changes the count.
    ASSERT_EQ(steps.size(), 5u) << "one step every " << MonsterNoises::StrideMetres << " m";
    for (const PlayedSound& step : steps) {
        EXPECT_EQ(step.variation, "witch");
        EXPECT_TRUE(step.spatial && step.followsTransform);
    }
    // Asked for after the walk, when the monster has moved on since the step began, so a sound
    // left at its starting point would lag behind.
    EXPECT_NEAR(Recorder().VoicePosition(steps.back().voice).x, monster->transform().Position().x, 0.05f)
        << "the step follows the monster";

    Recorder().ClearLog();
    // Twelve metres at once would be worth ten steps or more if distance alone counted.
    monster->transform().SetPosition(monster->transform().Position() + Vector3{12, 0, 0});
    Run(0.5);
    EXPECT_TRUE(PlayedOf("MonsterStep").empty()) << "a warp is no walk";
}

TEST_F(MonsterNoisesTest, StepsThroughAFloorAreNotHeard) {
    Build(Enemy::Witch);
    monster->transform().SetPosition({0, FloorManager::Instance()->floor1 + 0.1f, 0});
    // The jump to the upper floor gets a frame of its own, so the walk starts from there.
    Run(Frame);
    Walk(4.0, 1.5f);
    EXPECT_TRUE(PlayedOf("MonsterStep").empty()) << "it walks the floor above";
}

TEST_F(MonsterNoisesTest, AMonsterGivenNoClipsMakesNoNoise) {
    for (Enemy chosen : {Enemy::Double, Enemy::Sandbox}) {
        SCOPED_TRACE(std::string(ToString(chosen)));
        // The framework has already run SetUp once, so each pass takes down the scene it finds and
        // starts a new one; two choices must not share a room.
        TearDown();
        SetUp();
        Build(chosen);
        Messenger::Post(MessageIds::ActivateEnemy);
        // These choices may leave no monster object to walk, and then only the waiting is tested.
        if (monster) Walk(4.0, 1.5f);
        Run(12);
        EXPECT_TRUE(PlayedOf("MonsterStep").empty());
    }
}

TEST_F(MonsterNoisesTest, DaruroIsHeardOnlyByHisSteps) {
    Build(Enemy::Daruro);
    Messenger::Post(MessageIds::ActivateEnemy);
    // An enabled agent would steer the same transform that Walk sets.
    monster->GetComponent<NavMeshAgent>()->SetEnabled(false); // the test walks him
    Walk(3.0, 1.5f);
    Run(10);
    const auto steps = PlayedOf("MonsterStep");
    // all_of is true for an empty list, so silence has to be ruled out first.
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(std::all_of(steps.begin(), steps.end(), [](const PlayedSound& step) { return step.variation == "daruro"; }));
}

TEST_F(MonsterNoisesTest, ThePlayerScreamsWhenCaughtInTheCharactersVoiceTakingTurns) {
    Build(Enemy::Witch, charcter::Knight);
    // No frame runs between these messages, so each scream must start from the message itself. The
    // revive in between makes the second catch a new one.
    Messenger::Post(MessageIds::PlayerCaught);
    Messenger::Post(MessageIds::PlayerRevived);
    Messenger::Post(MessageIds::PlayerCaught);
    const auto said = PlayedOf("PlayerVoice");
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].variation, "knightScream1");
    EXPECT_EQ(said[1].variation, "knightScream2");
    EXPECT_FALSE(said[0].spatial) << "his own voice is in his head";
}

TEST_F(MonsterNoisesTest, AChaseStartsWithAGaspAndALostOneEndsWithASighButACatchHasNone) {
    Build(Enemy::Witch, charcter::female);
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
    // The sigh needs this time: it cannot sound on the message itself, because the catch below,
    // posted right after the same message, must still be able to prevent it.
    Run(1.0);
    std::vector<std::string> said;
    for (const PlayedSound& played : PlayedOf("PlayerVoice")) said.push_back(played.variation);
    EXPECT_EQ(said, (std::vector<std::string>{"femaleGasp1", "femaleSigh1"}));

    Recorder().ClearLog();
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    Messenger::Post(MessageIds::EnemyChasingChanged, false); // the chase ends in the catch
    Messenger::Post(MessageIds::PlayerCaught);
    Run(1.0);
    said.clear();
    for (const PlayedSound& played : PlayedOf("PlayerVoice")) said.push_back(played.variation);
    // The gasp is at its second take, since the turns go on within one build, while the scream is
    // at its first: each kind counts its own.
    EXPECT_EQ(said, (std::vector<std::string>{"femaleGasp2", "femaleScream1"}));
}

TEST_F(MonsterNoisesTest, TheEndOfASprintLeavesThePlayerPanting) {
    Build(Enemy::Witch, charcter::catgirl);
    auto* controller = rig->GetComponent<FirstPersonController>();
    controller->SetState("Run", true);
    Run(1.0);
    // Silence during the sprint shows that the panting comes from its end and not from its start.
    EXPECT_TRUE(PlayedOf("PlayerVoice").empty());
    controller->SetState("Run", false);
    Run(Frame);
    const auto said = PlayedOf("PlayerVoice");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].variation, "catPant1");
}

// The whole chain in the level as it is built: the set-up's clips, the noises riding
// with Daruro, the audio manager and the HUD's captions.
TEST(MansionNoisesTest, WithCaptionsOnDarurosPatrolIsCaptionedFromItsSide) {
    // Declared before services, so the folder outlives the game that uses it.
    test::ScopedDataFolder data;
    GameSession::Reset();
    Random::Seed(5);
    auto services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
    Captions::SetEnabled(true);
    services->scenes().LoadSceneNow("Mansion");
    Scene& level = services->engine().ActiveScene();
    auto* captions = level.FindObjectOfType<Captions>(true);
    auto* manager = level.FindObjectOfType<EnemyManager>(true);
    ASSERT_TRUE(captions && manager);
    services->engine().Step(1.0 / 60);
    // The player on its floor but beyond its sight, and ears three metres to its east,
    // looking north.
    GameObject* player = PlayerManager::Instance()->Player();
    GameObject* ears = level.CreateGameObject("TestEars");
    // Left and right are judged from this object and not from the player, who can then be kept far
    // off.
    AudioManager::Current().SetListenerTransform(&ears->transform());
    Messenger::Post(MessageIds::ActivateEnemy);
    std::string shown;
    // Gives the patrol up to fifteen seconds of frames and stops at the first footstep caption.
    for (int frame = 0; frame < 60 * 15 && shown.empty(); ++frame) {
        // Both are moved before every step, because Daruro keeps walking. With the ears three
        // metres along +X and facing +Z, he is always on their left.
        ears->transform().SetPosition(manager->daruro->transform().Position() + Vector3{3, 0, 0});
        player->transform().SetPosition(manager->daruro->transform().Position() + Vector3{0, 0, 60});
        services->engine().Step(1.0 / 60);
        // His voice has a caption of its own; the steps' is the one that names a side.
        for (int line = 0; line < Captions::Lines; ++line) {
            // Copied into a string of its own, since the caption line may change with the next
            // frame.
            if (captions->LineText(line).starts_with("[Monster footsteps")) shown = std::string(captions->LineText(line));
        }
    }
    EXPECT_EQ(shown, "[Monster footsteps, left]");
    services.reset();
    Messenger::ClearAllMessageTables();
}

} // namespace
