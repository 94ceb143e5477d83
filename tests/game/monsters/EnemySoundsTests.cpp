// The monster heard before it is seen: its own voice and steps from where it stands, only
// on the player's floor; the player's breathing and the quick warning blink when it is
// close; the voice during the look through its eyes; the recorded custom voice.

#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/Blink.h"
#include "game/monsters/EnemyCustomSounds.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/EnemySounds.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/monsters/PersistentCustomDaruroAudio.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "game/prefabs/PlayerPrefab.h"
#include "game/prefabs/WorldLightPrefabs.h"
#include "game/world/FloorManager.h"
#include "MonsterScene.h"

#include <cmath>
#include <string>
#include <vector>

using namespace ng;

namespace {

class EnemySoundsTest : public test::MonsterScene {
protected:
    EnemyManager* manager = nullptr;
    GameObject* monster = nullptr;
    Blink* blink = nullptr;
    std::vector<std::string> lines; // every MonsterSpeaks

    // The player at the origin facing +Z, every monster at the far end of the room.
    void Build(Enemy chosen) {
        lines.clear();
        GameSession::enemy = chosen;
        BuildRoom({0, 0, 0});
        scene().BeginBuild();
        blink = scene().CreateGameObject("RunWarning")->AddComponent<Blink>();
        manager = Prefabs::Monsters(scene(), {0, 0, 35});
        Prefabs::WireFloorManager(scene());
        scene().EndBuild();
        monster = manager->MonsterObject(chosen);
        if (auto* agent = monster->GetComponent<NavMeshAgent>()) agent->SetEnabled(false); // the test places it
        Messenger::AddObserver(MessageIds::MonsterSpeaks, [this](std::string_view line) { lines.emplace_back(line); });
        Run(FloorManager::FloorUpdatePeriod + Frame); // the floors are known
        Recorder().ClearLog();
    }
    // Keeps the monster at `feet` while the game runs.
    void Hold(Vector3 feet, double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / Frame)); ++i) {
            monster->transform().SetPosition(feet);
            Run(Frame);
        }
    }
    // Feet on the player's floor level with `distance` from the player's camera to them.
    static Vector3 AtDistance(float distance, float height = 0) {
        const float rise = Prefabs::EyeHeight - height;
        return {0, height, std::sqrt(std::max(distance * distance - rise * rise, 0.0f))};
    }
    static RecordingAudioBackend& Recorder() { return dynamic_cast<RecordingAudioBackend&>(AudioManager::Current().Backend()); }
    static std::vector<PlayedSound> PlayedOf(std::string_view group) {
        std::vector<PlayedSound> found;
        for (const PlayedSound& played : Recorder().Played()) {
            if (played.group == group) found.push_back(played);
        }
        return found;
    }
    Vector3 Eyes() const { return monster->GetComponent<EnemySounds>()->enemyT->Position(); }
};

struct HearingCase {
    const char* where;
    float distance;    // metres from the player's camera
    float height;      // of the monster's feet
    bool voice;        // its voice is heard
    bool breath;       // the player breathes heavily
    float blink;       // the warning's blink interval afterwards
};

TEST_F(EnemySoundsTest, EveryMonsterIsHeardInItsOwnVoiceAndStepsOnlyOnThePlayersFloor) {
    const HearingCase cases[] = {
        {"close", 6, 0, true, true, 0.25f},
        {"across the house", 25, 0, true, false, 0.5f},
        {"straight above", 3, 3.2f, false, false, 0.5f}, // the blink stays as the last case left it
        {"just inside breathing range", 11.9f, 0, true, true, 0.25f},
        {"just outside it", 12.1f, 0, true, false, 0.5f},
    };
    for (const MonsterRecord& record : MonsterCatalog::Shipped().Monsters()) {
        SCOPED_TRACE(record.objectName);
        TearDown();
        SetUp();
        Build(record.enemy);
        Messenger::Post(MessageIds::ActivateEnemy);
        // Its voice is its call when the set-up gives it one (else the built-in voice of its
        // group), its steps the step clip the set-up gives it.
        const std::string ownCall = record.clips.callClip ? manager->ENE2[*record.clips.callClip].variation : "";
        const std::string ownStep = manager->ENE[record.clips.stepClip].variation;
        for (const HearingCase& c : cases) {
            SCOPED_TRACE(c.where);
            Recorder().ClearLog();
            lines.clear();
            Hold(AtDistance(c.distance, c.height), record.voice.interval + 0.5);
            const auto voices = PlayedOf(record.voice.group);
            ASSERT_EQ(!voices.empty(), c.voice);
            EXPECT_EQ(lines.size(), voices.size()) << "each voice line is posted for the HUD and the captions";
            if (c.voice) {
                EXPECT_TRUE(voices[0].followsTransform);
                EXPECT_LT(Vector3::Distance(voices[0].position, Eyes()), 0.01f) << "from its eyes";
                if (!ownCall.empty()) {
                    EXPECT_EQ(voices[0].variation, ownCall);
                }
            }
            EXPECT_EQ(PlayedOf("breathe").empty(), !c.breath);
            EXPECT_FLOAT_EQ(blink->blinkingInterval, c.blink);

            // Walking there, its steps are its own and heard only on the player's floor.
            Recorder().ClearLog();
            monster->transform().SetPosition(AtDistance(c.distance, c.height));
            for (int i = 0; i < 60; ++i) {
                monster->transform().SetPosition(monster->transform().Position() + Vector3{0.05f, 0, 0});
                Run(Frame);
            }
            const auto steps = PlayedOf("MonsterStep");
            EXPECT_EQ(steps.empty(), c.height > 0);
            for (const PlayedSound& step : steps) EXPECT_EQ(step.variation, ownStep);
        }
    }
}

TEST_F(EnemySoundsTest, AnAsleepMonsterIsSilent) {
    Build(Enemy::Witch);
    Hold(AtDistance(5), 10);
    EXPECT_TRUE(PlayedOf("Witch").empty());
    EXPECT_TRUE(PlayedOf("breathe").empty());
    EXPECT_TRUE(lines.empty());
}

struct RepeatCase {
    Enemy enemy;
    std::string_view group;
    double interval;
};

TEST_F(EnemySoundsTest, DaruroRepeatsHisVoiceEvery6Point2SecondsCharlieEvery12) {
    for (const RepeatCase& c : {RepeatCase{Enemy::Daruro, "mmm", 6.2}, RepeatCase{Enemy::Charlie, "Charlie", 12}}) {
        SCOPED_TRACE(std::string(c.group));
        TearDown();
        SetUp();
        Build(c.enemy);
        Messenger::Post(MessageIds::ActivateEnemy);
        Hold(AtDistance(20), 4 * c.interval + 1);
        const auto voices = PlayedOf(c.group);
        ASSERT_GE(voices.size(), 4u);
        for (size_t i = 1; i < voices.size(); ++i) EXPECT_NEAR(voices[i].time - voices[i - 1].time, c.interval, 2 * Frame);
        EXPECT_EQ(lines.front(), c.enemy == Enemy::Daruro ? "Mmmmm..." : "Hhhhaaah...");
    }
}

TEST_F(EnemySoundsTest, BreathingRepeatsEveryTwoSecondsWhileTheMonsterIsClose) {
    Build(Enemy::Dog);
    Messenger::Post(MessageIds::ActivateEnemy);
    Hold(AtDistance(5), 7);
    const auto breaths = PlayedOf("breathe");
    ASSERT_GE(breaths.size(), 3u);
    for (size_t i = 1; i < breaths.size(); ++i) EXPECT_NEAR(breaths[i].time - breaths[i - 1].time, 2.0, 2 * Frame);
    GameObject* heart = scene().Find("Heart");
    ASSERT_TRUE(heart);
    EXPECT_LT(Vector3::Distance(breaths[0].position, heart->transform().Position()), 0.01f) << "at the player's heart";
}

TEST_F(EnemySoundsTest, TheLookThroughItsEyesPlaysTheVoiceAtOnceAndEndingItCutsIt) {
    Build(Enemy::Daruro);
    Messenger::Post(MessageIds::EnemyVisionChanged, true);
    EXPECT_TRUE(PlayedOf("mmm").empty()) << "asleep, it says nothing";

    Messenger::Post(MessageIds::ActivateEnemy);
    Hold(AtDistance(30, 3.2f), 0.5); // another floor: it is silent by itself
    Messenger::Post(MessageIds::EnemyVisionChanged, true);
    const auto voices = PlayedOf("mmm");
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(AudioManager::Current().IsSoundGroupPlaying("mmm"));
    EXPECT_EQ(lines.size(), 1u);

    Hold(AtDistance(30, 3.2f), 0.5);
    Messenger::Post(MessageIds::EnemyVisionChanged, false);
    EXPECT_FALSE(AudioManager::Current().IsSoundGroupPlaying("mmm"));
    ASSERT_FALSE(Recorder().Stopped().empty());
    EXPECT_EQ(Recorder().Stopped().back().group, "mmm");
}

TEST_F(EnemySoundsTest, TheCustomMonsterSpeaksInTheRecordedVoiceOrElseInDarurosOwn) {
    // Without a recording the custom monster keeps the built-in voice.
    Build(Enemy::Custom);
    Messenger::Post(MessageIds::ActivateEnemy);
    Hold(AtDistance(20), 7);
    EXPECT_FALSE(PlayedOf("mmm").empty());
    EXPECT_TRUE(PlayedOf("CustomDaruro").empty());

    TearDown();
    SetUp();
    AudioClip recording;
    recording.sampleRate = 44100;
    for (int i = 0; i < 44100 * 3; ++i) recording.samples.push_back(0.5f * std::sin(static_cast<float>(i) * 0.05f));
    PersistentCustomDaruroAudio::Instance()->SetCustomDaruroSound(recording);
    Build(Enemy::Custom);
    EXPECT_FALSE(monster->GetComponent<EnemySounds>()->enabled());
    EXPECT_TRUE(monster->GetComponent<EnemyCustomSounds>()->enabled());
    const SoundGroup* custom = AudioManager::Current().FindGroup("CustomDaruro");
    ASSERT_TRUE(custom && custom->Find("customSound"));
    EXPECT_EQ(custom->Find("customSound")->clip.samples.size(), recording.samples.size()) << "the recording joins the group";

    Messenger::Post(MessageIds::ActivateEnemy);
    Hold(AtDistance(6), 9);
    const auto voices = PlayedOf("CustomDaruro");
    ASSERT_EQ(voices.size(), 3u) << "every 3.3 seconds";
    EXPECT_NEAR(voices[1].time - voices[0].time, 3.3, 2 * Frame);
    EXPECT_TRUE(PlayedOf("mmm").empty());
    EXPECT_FALSE(PlayedOf("breathe").empty());
    EXPECT_FLOAT_EQ(blink->blinkingInterval, 0.25f);

    // Another monster chosen: the recording stays out of it.
    TearDown();
    SetUp();
    PersistentCustomDaruroAudio::Instance()->SetCustomDaruroSound(recording);
    Build(Enemy::Daruro);
    Messenger::Post(MessageIds::ActivateEnemy);
    Hold(AtDistance(20), 7);
    EXPECT_FALSE(monster->GetComponent<EnemyCustomSounds>()->enabled());
    EXPECT_TRUE(PlayedOf("CustomDaruro").empty());
    EXPECT_FALSE(PlayedOf("mmm").empty());
}

} // namespace
