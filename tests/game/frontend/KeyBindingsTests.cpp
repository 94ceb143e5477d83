// The player's keys from the options window: choosing an action's row waits for the next
// key and binds it; a key another action holds (or the arrows, or a gamepad button) is
// refused with the reason; a reset puts every key back; the keys are stored and come back
// at the next start, and a stored value that is no key is logged and left at its default.

#include "OptionsWindowScene.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventSystem.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/KeyBindings.h"
#include "game/player/PlayerActions.h"

using namespace ng;
namespace Names = ng::Prefabs::OptionsNames;

namespace {

class KeyBindingsTest : public test::OptionsWindowScene {
protected:
    void SetUp() override {
        OptionsWindowScene::SetUp();
        Open();
        Control<Button>(Names::ControlsTab).Click();
        Step();
    }
    void Choose(std::string_view action) { Control<Button>(Names::KeyButton(action)).Click(); }
    // A key tapped and the frame that sees it.
    void TapKey(KeyCode key) {
        input->Tap(key);
        Step();
    }
    bool Prompting() { return Widget(Names::KeyPrompt).activeInHierarchy(); }
    const std::string& Said(std::string_view name) { return Control<Text>(name).text; }
    const std::string& KeyShown(std::string_view action) { return Control<Text>(Names::KeyButton(action)).text; }
    std::string Stored(std::string_view action) { return Preferences().GetString(PreferenceKeys::KeyBindingKey(action)); }
    // As a new start of the game would: new services, which load the stored keys.
    void Restart() {
        TearDown();
        SetUp();
    }
};

TEST_F(KeyBindingsTest, ARowWaitsForTheNextKeyBindsItAndStoresIt) {
    EXPECT_EQ(KeyShown("Use"), "E");
    EXPECT_EQ(KeyShown("Sprint"), "Left Shift");
    Choose("Use");
    EXPECT_TRUE(Prompting());
    EXPECT_EQ(Said(Names::KeyPromptText), "Press a key for Use");

    TapKey(KeyCode::F);
    EXPECT_FALSE(Prompting());
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::F);
    EXPECT_EQ(Stored("Use"), "F");
    EXPECT_EQ(KeyShown("Use"), "F");
    EXPECT_EQ(Said(Names::KeyMessage), "Use is now on F.");
    EXPECT_TRUE(Window().activeInHierarchy()) << "the options stay open";

    Window().SetActive(false); // back to the game: A on the window would choose a row again
    TapKey(KeyCode::F);
    EXPECT_TRUE(Input::GetActionDown(PlayerActions::Use)) << "the new key works at once";
    TapKey(KeyCode::E);
    EXPECT_FALSE(Input::GetActionDown(PlayerActions::Use));
    TapKey(KeyCode::JoystickA);
    EXPECT_TRUE(Input::GetActionDown(PlayerActions::Use)) << "the gamepad's button stays";
}

TEST_F(KeyBindingsTest, ARefusedKeyKeepsThePromptOpenWithTheReasonAndBackCancels) {
    struct Case {
        KeyCode key;
        const char* reason;
    };
    const Case cases[] = {
        {KeyCode::Q, "Q is already used for Monster's eyes. Choose another key."},
        {KeyCode::S, "S is already used for Walk back. Choose another key."},
        {KeyCode::UpArrow, "Up arrow always walks and moves through menus. Choose another key."},
        {KeyCode::JoystickX, "Only a key of the keyboard can be chosen."},
    };
    Choose("Use");
    for (const Case& c : cases) {
        TapKey(c.key);
        EXPECT_TRUE(Prompting()) << c.reason;
        EXPECT_EQ(Said(Names::KeyPromptReason), c.reason);
        EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::E);
        EXPECT_FALSE(Input::GetActionDown(PlayerActions::MonsterEyes)) << "while the prompt waits, keys do nothing else";
    }
    EXPECT_EQ(Stored("Use"), "") << "nothing stored";
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::MonsterEyes), KeyCode::Q) << "nothing taken from the holder either";

    TapKey(KeyCode::Escape);
    EXPECT_FALSE(Prompting());
    EXPECT_TRUE(Window().activeInHierarchy()) << "back leaves the prompt, not the options";
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::E);
    TapKey(KeyCode::Q);
    EXPECT_TRUE(Input::GetActionDown(PlayerActions::MonsterEyes)) << "the keys work again";
}

// With the keys alone: Return chooses the row, and that same Return is not the new key.
TEST_F(KeyBindingsTest, TheKeyThatChoseTheRowIsNotTakenForIt) {
    UiEventSystem::TryCurrent()->SetSelected(&Control<Button>(Names::KeyButton("Use")));
    TapKey(KeyCode::Return);
    ASSERT_TRUE(Prompting());
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::E);
    TapKey(KeyCode::G);
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::G);
    EXPECT_EQ(UiEventSystem::TryCurrent()->Selected(), &Control<Button>(Names::KeyButton("Use"))) << "the keys go on from the row";
}

TEST_F(KeyBindingsTest, ClosingTheWindowStopsTheWait) {
    Choose("Pause");
    EXPECT_TRUE(KeyBindings::WaitingForKey());
    Window().SetActive(false);
    EXPECT_FALSE(KeyBindings::WaitingForKey());
    TapKey(KeyCode::Escape);
    EXPECT_TRUE(Input::GetActionDown(PlayerActions::Pause));
}

TEST_F(KeyBindingsTest, TheWalkFollowsARebindingAtOnce) {
    Choose("MoveForward");
    TapKey(KeyCode::I);
    input->Press(KeyCode::I);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1);
    input->Release(KeyCode::I);
    input->Press(KeyCode::W);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0) << "W walks no more";
}

TEST_F(KeyBindingsTest, AResetPutsEveryKeyBackAndForgetsTheStoredOnes) {
    Choose("MonsterEyes");
    TapKey(KeyCode::R);
    Choose("Use");
    TapKey(KeyCode::Q); // free now that the eyes moved
    ASSERT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::Q);
    Control<Button>(Names::ResetKeys).Click();
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::E);
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::MonsterEyes), KeyCode::Q);
    EXPECT_EQ(KeyShown("Use"), "E");
    EXPECT_EQ(Stored("Use"), "");
    EXPECT_EQ(Stored("MonsterEyes"), "");
    EXPECT_EQ(Said(Names::KeyMessage), "Every key is back to its default.");
}

TEST_F(KeyBindingsTest, StoredKeysComeBackAtTheNextStartEvenSwapped) {
    Choose("MonsterEyes");
    TapKey(KeyCode::R);
    Choose("Use");
    TapKey(KeyCode::Q);
    Choose("MonsterEyes");
    TapKey(KeyCode::E);
    Choose("MoveLeft");
    TapKey(KeyCode::J);
    Restart();
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::Q);
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::MonsterEyes), KeyCode::E);
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::MoveLeft), KeyCode::J);
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Pause), KeyCode::Escape);
    EXPECT_EQ(KeyShown("Use"), "Q");
}

TEST_F(KeyBindingsTest, AStoredValueThatIsNoKeyIsLoggedOnceAndTheDefaultKept) {
    struct Case {
        const char* stored;
        const char* why;
    };
    const Case cases[] = {
        {"Banana", "no key at all"},
        {"UpArrow", "an arrow"},
        {"JoystickA", "a gamepad button"},
        {"None", "no key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Preferences().SetString(PreferenceKeys::KeyBindingKey("Use"), c.stored);
        LogCapture log;
        Restart();
        EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::E);
        EXPECT_EQ(log.Count("\"key_Use\" holds"), 1) << log.Text();
    }
    // Two actions stored on one key: the first keeps it, the second its own default.
    Preferences().SetString(PreferenceKeys::KeyBindingKey("Use"), "R");
    Preferences().SetString(PreferenceKeys::KeyBindingKey("Sprint"), "R");
    LogCapture log;
    Restart();
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Sprint), KeyCode::R);
    EXPECT_EQ(KeyBindings::KeyOf(PlayerActions::Use), KeyCode::E);
    EXPECT_EQ(log.Count("stored for both"), 1) << log.Text();
}

} // namespace

// The HUD's buttons carry the key of their action as bound, and follow a rebinding made
// while the level is under way (the options open from the pause menu).
TEST_F(KeyBindingsTest, AHudButtonsBadgeShowsTheBoundKeyAndFollowsARebinding) {
    GameObject* sprint = scene().CreateGameObject("SprintButton");
    EXPECT_FALSE(Prefabs::KeyBadge(scene(), sprint, PlayerActions::Sprint)->activeSelf()) << "a phone's HUD shows no keys";
    Application::SetPlatform(RuntimePlatform::Desktop);
    GameObject* badge = Prefabs::KeyBadge(scene(), sprint, PlayerActions::Sprint);
    Step();
    const Text* key = Prefabs::FindBelow(badge, "Key")->GetComponent<Text>();
    EXPECT_EQ(key->text, "Left Shift");
    ASSERT_TRUE(KeyBindings::Rebind(PlayerActions::Sprint, KeyCode::F).Bound());
    Step();
    EXPECT_EQ(key->text, "F");
}
