// The HUD's message labels and the parts that hide while the game is paused or the
// player looks through the monster's eyes.

#include "FlowTestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"
#include "game/frontend/BagsStatusLabel.h"
#include "game/frontend/Blink.h"
#include "game/frontend/FeedbackLabel.h"
#include "game/frontend/HideWhenEnemyVision.h"
#include "game/frontend/HideWhenGamePaused.h"
#include "game/frontend/MonstersVoiceLabel.h"

using namespace ng;

namespace {

// Drives the HUD's labels, hiders and chase warning by posting messages and reading what the
// widgets then show, running the scene forward wherever a timeout or a blink is at stake. A test
// first loads a small scene that creates the widgets and wires their fields, then posts, then
// checks; the widget pointers stay null until that load has run. Build makes the feedback, voice
// and bag labels, the hider tests put together a holder of their own, and the blink tests use a
// second fixture with just the warning text.
class HudLabelTest : public test::FlowTestScene {
protected:
    Text* feedbackText = nullptr;
    GameObject* feedbackBackground = nullptr;
    Text* voiceText = nullptr;
    GameObject* voiceBackground = nullptr;
    Text* bagsText = nullptr;

    // Each background is a child of its label's object, so switching that object off hides both,
    // while the label can also switch off the background alone. The bag label is given no field
    // here: its Text sits on the same object and is added before it.
    void Build(Scene& level) {
        feedbackText = level.CreateGameObject("Feedback")->AddComponent<Text>();
        feedbackBackground = level.CreateGameObject("FeedbackBackground", &feedbackText->gameObject());
        auto* feedback = feedbackText->gameObject().AddComponent<FeedbackLabel>();
        feedback->textField = feedbackText;
        feedback->background = feedbackBackground;

        voiceText = level.CreateGameObject("MonsterVoice")->AddComponent<Text>();
        voiceBackground = level.CreateGameObject("MonsterVoiceBackground", &voiceText->gameObject());
        auto* voice = voiceText->gameObject().AddComponent<MonstersVoiceLabel>();
        voice->textField = voiceText;
        voice->background = voiceBackground;

        GameObject* bags = level.CreateGameObject("BagsStatus");
        bagsText = bags->AddComponent<Text>();
        bags->AddComponent<BagsStatusLabel>();
    }
};

TEST_F(HudLabelTest, FeedbackStaysUpUntilThreeSecondsAfterTheLastMessage) {
    Load([this](Scene& level) { Build(level); });
    Messenger::Post(MessageIds::ShowFeedback, "YouHaveEnough");
    EXPECT_EQ(feedbackText->text, "YouHaveEnough");
    EXPECT_TRUE(feedbackBackground->activeSelf());
    Run(1);
    Messenger::Post(MessageIds::ShowFeedback, "Second");
    Run(2.5);
    EXPECT_EQ(feedbackText->text, "Second") << "3 s after the first message the second still shows";
    Run(0.6);
    EXPECT_TRUE(feedbackText->text.empty());
    EXPECT_FALSE(feedbackBackground->activeSelf());
}

TEST_F(HudLabelTest, BagCounterShowsWhatTheObjectivePosts) {
    Load([this](Scene& level) { Build(level); });
    // The last entry is no count, which shows that the label takes the posted text as it is rather
    // than parsing it.
    for (const char* status : {"1/20", "2/20", "FindTheExitAndEscape"}) {
        Messenger::Post(MessageIds::BagsStatusText, status);
        EXPECT_EQ(bagsText->text, status);
    }
}

// The two runs stop on either side of the limit: at 4.9 s the line still shows, at 5.1 s text and
// background are gone.
TEST_F(HudLabelTest, MonsterVoiceHidesAfterFiveSeconds) {
    Load([this](Scene& level) { Build(level); });
    Messenger::Post(MessageIds::MonsterSpeaks, "I see you");
    EXPECT_EQ(voiceText->text, "I see you");
    EXPECT_TRUE(voiceBackground->activeSelf());
    Run(4.9);
    EXPECT_EQ(voiceText->text, "I see you");
    Run(0.2);
    EXPECT_TRUE(voiceText->text.empty());
    EXPECT_FALSE(voiceBackground->activeSelf());
}

// A spoken line makes the label listen for one vision change. That change clears the line, hides
// the background, sets the object's active flag to the payload and ends the listening, so a
// further change has no effect until the monster speaks again.
TEST_F(HudLabelTest, MonsterVisionWipesTheVoiceAtOnceAndIsObservedOnlyOnce) {
    Load([this](Scene& level) { Build(level); });
    auto* label = voiceText->gameObject().GetComponent<MonstersVoiceLabel>();
    Messenger::Post(MessageIds::MonsterSpeaks, "Come here");
    EXPECT_TRUE(label->IsWatchingVision());
    Messenger::Post(MessageIds::EnemyVisionChanged, true);
    EXPECT_TRUE(voiceText->text.empty());
    EXPECT_FALSE(voiceBackground->activeSelf());
    EXPECT_TRUE(voiceText->gameObject().activeSelf()) << "takes the vision state as its active flag";
    EXPECT_FALSE(label->IsWatchingVision());

    // Leaving the view without a new line does nothing more: the label stopped listening.
    Messenger::Post(MessageIds::EnemyVisionChanged, false);
    EXPECT_TRUE(voiceText->gameObject().activeSelf());

    // Speaking starts the listening anew, so this time the false payload is taken and switches the
    // whole object off. The next line must then reach a label whose object is inactive and show it
    // again.
    Messenger::Post(MessageIds::MonsterSpeaks, "Again");
    Messenger::Post(MessageIds::EnemyVisionChanged, false);
    EXPECT_FALSE(voiceText->gameObject().activeSelf());
    // The monster speaking later still reaches the player.
    Messenger::Post(MessageIds::MonsterSpeaks, "Still here");
    EXPECT_TRUE(voiceText->IsShown());
}

// One run of the parameterized test: the name becomes the end of the test's name, so it must be
// unique and made of letters and digits, and the message must carry a bool where true means hide.
struct HideCase {
    const char* name;
    MessageId<bool> message;
};

// Takes the scene handling from HudLabelTest but never calls Build, so the inherited label
// pointers stay null in these tests.
class HideWhenGamePausedTest : public HudLabelTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideWhenGamePausedTest, HidesOnTrueAndComesBackOnFalse) {
    GameObject* panel = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    Load([&](Scene& level) {
        GameObject* holder = level.CreateGameObject("Holder");
        // The panel is a child of the holder, which carries the hider, so hiding the panel leaves
        // the hider's own object active and able to bring it back.
        panel = level.CreateGameObject("Panel", holder);
        image = holder->AddComponent<Image>();
        text = holder->AddComponent<Text>();
        button = holder->AddComponent<Button>();
        // Switched off before any message, so the final check can tell restoring the earlier state
        // from simply enabling the button.
        button->interactable = false;
        auto* hider = holder->AddComponent<HideWhenGamePaused>();
        hider->panel = panel;
        hider->images.emplace_back(image);
        hider->text = text;
        hider->button = button;
    });
    Messenger::Post(GetParam().message, true);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(text->enabled());
    Messenger::Post(GetParam().message, false);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(text->enabled());
    EXPECT_FALSE(button->interactable) << "a disabled button stays disabled";
}

INSTANTIATE_TEST_SUITE_P(Messages, HideWhenGamePausedTest,
                         ::testing::Values(HideCase{"Pause", MessageIds::PauseChanged}, HideCase{"Vision", MessageIds::EnemyVisionChanged}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the case above, the button starts out pressable, so it has to lose that state with the
// vision and regain it afterwards.
TEST_F(HudLabelTest, EnemyVisionGreysOutAControl) {
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    Load([&](Scene& level) {
        GameObject* holder = level.CreateGameObject("PauseButton");
        image = holder->AddComponent<Image>();
        text = holder->AddComponent<Text>();
        button = holder->AddComponent<Button>();
        auto* hider = holder->AddComponent<HideWhenEnemyVision>();
        hider->imagesToHide.emplace_back(image);
        hider->textToHide = text;
        hider->buttonToDisable = button;
    });
    Messenger::Post(MessageIds::EnemyVisionChanged, true);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(text->enabled());
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(button->Click());
    // Pausing is not the vision: the control stays as it is.
    Messenger::Post(MessageIds::PauseChanged, false);
    // The pause message was posted with false, the payload that would bring the control back if
    // the hider listened to it; true would have proved nothing, as the control is already hidden.
    EXPECT_FALSE(button->interactable);
    Messenger::Post(MessageIds::EnemyVisionChanged, false);
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(text->enabled());
    EXPECT_TRUE(button->interactable);
}

class BlinkTest : public test::FlowTestScene {
protected:
    Text* run = nullptr;
    Blink* blink = nullptr;

    // The monster is chosen before the scene loads, because it decides how Blink treats the chase
    // messages: counted for Double, taken as they are for the others tested here.
    void LoadWith(Enemy enemy) {
        GameSession::enemy = enemy;
        Load([this](Scene& level) {
            run = level.CreateGameObject("ChaseWarning")->AddComponent<Text>();
            run->text = "RUN!";
            blink = run->gameObject().AddComponent<Blink>();
            blink->run = run;
        });
    }
    // How often the warning changed over the given time.
    int TogglesOver(double seconds) {
        int toggles = 0;
        bool last = run->enabled();
        // Adding 0.5 before the cast rounds to the nearest whole number of frames, so a quotient
        // just under an integer does not lose a step. With a frame of 0.02 s, for instance, 1.1 s
        // gives 55 steps.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) {
            Step();
            // Compares the state after each step with the one before it, so a change made before
            // the call is not counted.
            if (run->enabled() != last) ++toggles;
            last = run->enabled();
        }
        return toggles;
    }
};

TEST_F(BlinkTest, BlinksOnlyWhileChased) {
    LoadWith(Enemy::Daruro);
    EXPECT_EQ(TogglesOver(1), 0);
    // No toggles could also mean a warning that stays lit, so the hidden state is checked
    // separately.
    EXPECT_FALSE(run->enabled());
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    // A change every half second gives 2.05 / 0.5 = 4.1, so four toggles; the bounds allow one
    // more or less for where the first one falls.
    const int toggles = TogglesOver(2.05);
    EXPECT_GE(toggles, 3);
    EXPECT_LE(toggles, 5);
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
    Step();
    EXPECT_FALSE(run->enabled());
    EXPECT_EQ(TogglesOver(1), 0);
}

// Two monsters can chase at once, so starts and ends are counted: two starts and one end leave 1,
// still chasing, and the second end brings it to 0.
TEST_F(BlinkTest, WithTwoMonstersBlinksUntilBothChasesEnd) {
    LoadWith(Enemy::Double);
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
    EXPECT_TRUE(blink->IsChasing());
    EXPECT_GT(TogglesOver(1.1), 0);
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
    EXPECT_FALSE(blink->IsChasing());
    // A stray end does not leave the count below zero for the next chase.
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
    // The stray end leaves the count at 0, so this start makes it 1. Had it dropped to -1, the
    // start would only reach 0 and the chase would go unseen.
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    EXPECT_TRUE(blink->IsChasing());
}

// The same two starts and one end that keep Double chasing stop the chase here, because the last
// payload replaces the state instead of being counted.
TEST_F(BlinkTest, OtherMonstersTakeThePayloadAsItIs) {
    LoadWith(Enemy::Charlie);
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
    EXPECT_FALSE(blink->IsChasing());
}

} // namespace
