// The story's chats: which words show for the run, the typing that writes them out, when
// the player may go on, the monster's closing voice, and where the ending leads.

#include "FlowScreensTest.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/platform/Localization.h"
#include "game/core/MyScenes.h"
#include "game/world/Chat.h"
#include "game/world/ChatLines.h"
#include "game/world/ChatOutro.h"

#include <algorithm>

using namespace ng;

namespace {

// Drives the story's two chat scenes frame by frame and checks what is on screen, what was played
// and which scene is active. A test sets the run's level or monster in GameSession first, then
// opens the scene, because the variant is checked right after the opening frame. Sounds are judged
// from the recording backend's log, which keeps growing through a test unless it is cleared. Times
// are counted in frames of 1/60 second, and Open itself already spends one.
class ChatScenesTest : public test::FlowScreensTest {
protected:
    // The cast holds because SetUp builds the services with the Recording backend; with another
    // kind it would be undefined behaviour.
    RecordingAudioBackend& Sounds() { return static_cast<RecordingAudioBackend&>(AudioManager::Current().Backend()); }
    int PlayedCount(std::string_view group, std::string_view variation) {
        const auto& played = Sounds().Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const PlayedSound& sound) {
            return sound.group == group && sound.variation == variation;
        }));
    }
    // The text of a variant's first line as it stands now.
    std::string FirstLine(std::string_view variant) {
        // Find also returns hidden objects, so a hidden variant still gives its text. An absent
        // variant gives an empty string, but one that is present must have a first child with a
        // Text.
        GameObject* shown = Find(variant);
        return shown ? shown->Children().front()->GetComponent<Text>()->text : std::string();
    }
};

TEST_F(ChatScenesTest, TheIntroductionSpeaksOfTheLevelOfTheRun) {
    struct Case {
        Level level;
        std::string_view shown, hidden;
        const char* firstTerm;
    };
    // The forest has no introduction of its own here and is expected to show the mansion's.
    const Case cases[] = {
        {Level::Mansion, FlowNames::MansionChat, FlowNames::HospitalChat, "IntroMansion1"},
        {Level::Hospital, FlowNames::HospitalChat, FlowNames::MansionChat, "IntroHospital1"},
        {Level::FOREST, FlowNames::MansionChat, FlowNames::HospitalChat, "IntroMansion1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.level));
        GameSession::level = c.level;
        Open(MyScenes::INTRO);
        EXPECT_TRUE(Shown(c.shown));
        EXPECT_FALSE(Shown(c.hidden));
        // Twenty seconds are 1200 frames, time enough for the first line to be complete before it
        // is compared whole.
        Run(20);
        EXPECT_EQ(FirstLine(c.shown), Localization::Get(c.firstTerm));
    }
}

TEST_F(ChatScenesTest, TheLinesAreTypedOutWithTheSoundOfTyping) {
    Open(MyScenes::INTRO);
    ChatLines* lines = Find(FlowNames::MansionChat)->GetComponent<ChatLines>();
    const std::string whole = Localization::Get("IntroMansion1");
    EXPECT_EQ(PlayedCount("Intro", "typing"), 1);
    EXPECT_TRUE(AudioManager::Current().IsSoundGroupPlaying("Intro"));
    // 15 frames, long enough for some letters and too short for the whole line.
    Run(0.25);
    const std::string early = FirstLine(FlowNames::MansionChat);
    EXPECT_FALSE(early.empty());
    EXPECT_LT(early.size(), whole.size()) << "a few letters at a time";
    EXPECT_EQ(whole.compare(0, early.size(), early), 0) << "the beginning of the line";
    ASSERT_TRUE(RunUntil([&] { return lines->IsTyped(); }, 30));
    EXPECT_EQ(FirstLine(FlowNames::MansionChat), whole);
    // The sound is given one more frame to stop after the last letter appears.
    Step();
    EXPECT_FALSE(AudioManager::Current().IsSoundGroupPlaying("Intro")) << "the typing stops with the last letter";
}

TEST_F(ChatScenesTest, ThePlayerMayGoOnAfterASecondByClickOrKey) {
    struct Case {
        const char* how;
        std::function<void(ScriptedInput&)> goOn;
    };
    const Case cases[] = {
        {"a click anywhere", [](ScriptedInput& mouse) {
             mouse.SetMousePosition({100, 600});
             mouse.ClickMouseButton(0);
         }},
        {"Return", [](ScriptedInput& keys) { keys.Tap(KeyCode::Return); }},
        {"the gamepad's A", [](ScriptedInput& pad) { pad.Tap(KeyCode::JoystickA); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Open(MyScenes::INTRO);
        // With the frame of Open this makes 55 frames, about 0.92 s. The early press is then
        // followed by 6 frames, to about 1.02 s, so a press that was remembered until the second
        // had passed would show as a scene change. Another 12 frames bring the prompt.
        Run(0.9);
        EXPECT_FALSE(Shown(FlowNames::TapToContinue)) << "not before a second";
        c.goOn(*input);
        Run(0.1);
        EXPECT_EQ(Active(), MyScenes::INTRO) << "too early";
        Run(0.2);
        ASSERT_TRUE(Shown(FlowNames::TapToContinue));
        c.goOn(*input);
        // Two frames let the press be read and the requested scene change take place.
        Step();
        Step();
        EXPECT_EQ(Active(), MyScenes::LOADING);
        EXPECT_FALSE(AudioManager::Current().IsSoundGroupPlaying("Intro")) << "the chat is silenced as it goes";
    }
}

TEST_F(ChatScenesTest, TheEndingGivesTheRunsMonsterTheLastWord) {
    struct Case {
        Enemy enemy;
        std::string_view shown;
        const char* voice; // nullptr: no closing voice
    };
    const Case cases[] = {
        {Enemy::Daruro, FlowNames::DaruroChat, "mmm"},
        {Enemy::Charlie, FlowNames::CharlieChat, "mmmCharlie"},
        {Enemy::Dog, FlowNames::GoodBoyChat, nullptr},
        {Enemy::Witch, FlowNames::GoodBoyChat, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.enemy));
        // One set of services serves all four cases, so without clearing, the second case would
        // count two typing sounds instead of one.
        Sounds().ClearLog();
        GameSession::enemy = c.enemy;
        Open(MyScenes::OUTRO);
        for (std::string_view variant : {FlowNames::DaruroChat, FlowNames::CharlieChat, FlowNames::GoodBoyChat}) {
            EXPECT_EQ(Shown(variant), variant == c.shown) << variant;
        }
        EXPECT_EQ(PlayedCount("Chat", "typing"), 1);
        // 834 frames after the opening one end at about 13.92 s, and the 18 that follow at about
        // 14.22 s, so the voice has to start between the two.
        Run(13.9);
        EXPECT_EQ(PlayedCount("Chat", "mmm") + PlayedCount("Chat", "mmmCharlie"), 0) << "not yet";
        Run(0.3);
        // The null test comes first because a string_view must not be built from nullptr. Both
        // voices are counted in each case, so the wrong monster's voice fails as well as a missing
        // one.
        EXPECT_EQ(PlayedCount("Chat", "mmm"), c.voice && std::string_view(c.voice) == "mmm" ? 1 : 0);
        EXPECT_EQ(PlayedCount("Chat", "mmmCharlie"), c.voice && std::string_view(c.voice) == "mmmCharlie" ? 1 : 0);
    }
}

TEST_F(ChatScenesTest, TheEndingLeadsToTheResultsOrTheStopByLevel) {
    struct Case {
        Level level;
        std::string_view next;
        Level levelAfter;
    };
    const Case cases[] = {
        {Level::Mansion, MyScenes::INTERSTITIAL_AD, Level::Mansion},
        {Level::Hospital, MyScenes::INTERSTITIAL_AD, Level::Hospital},
        {Level::HOSPITALv2, MyScenes::WIN, Level::Mansion},
        {Level::FOREST, MyScenes::WIN, Level::Mansion},
        {Level::Factory, MyScenes::WIN, Level::Mansion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.level));
        GameSession::level = c.level;
        // The call also changes the session: where it answers WIN, the level goes back to Mansion.
        // It is therefore made once per case, and before the level is compared.
        EXPECT_EQ(ChatOutro::NextScene(), c.next);
        EXPECT_EQ(GameSession::level, c.levelAfter);
    }
}

} // namespace
