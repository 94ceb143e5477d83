// The desktop's pause: Escape and the gamepad's Start work the pause button, the menu's
// buttons take real mouse clicks, and the cursor is free exactly while a window is up.

#include "RunScene.h"

#include "engine/character/FirstPersonController.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "game/player/PlayerManager.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/progress/ReviveManager.h"
#include "game/run/PauseManager.h"

using namespace ng;

namespace {

class PauseKeysTest : public test::RunScene {
protected:
    MoneyBag* bagAhead = nullptr; // straight ahead of the camera, under the middle of the screen

    void SetUp() override {
        RunScene::SetUp();
        Load("Mansion", {0, 0, 0}, [](Scene& scene) {
            Prefabs::AddRunFlow(scene);
            Prefabs::MoneyBag(scene, {0, Prefabs::EyeHeight - 0.25f, 1.0f});
        });
        bagAhead = ActiveBags().front();
        Run(0.5); // past the first quarter second, when taps are taken
    }
    PauseManager& pause() { return *PauseManager::Instance(); }
    bool ControllerPaused() { return PlayerManager::Instance()->playerHandler()->IsPaused(); }
    void Press(KeyCode key) {
        input->Tap(key);
        Run(0.1);
    }
    // A left click in the middle of a HUD widget, where the player would put the pointer.
    void ClickOn(std::string_view widget) {
        GameObject* object = Prefabs::FindInHud(scene(), widget);
        ASSERT_TRUE(object && object->activeInHierarchy()) << widget << " is not on screen";
        const ScreenRect rect = ScreenRectOf(*object, 1280, 720);
        input->SetMousePosition({rect.x + rect.width / 2, 720 - (rect.y + rect.height / 2)});
        input->ClickMouseButton(0);
        Run(0.1);
    }
};

TEST_F(PauseKeysTest, EscapeOpensThePauseMenuAndClosesItAgain) {
    EXPECT_TRUE(Input::IsCursorLocked()) << "playing: the mouse turns the view";
    Press(KeyCode::Escape);
    EXPECT_TRUE(pause().IsPauseMenuOpen());
    EXPECT_TRUE(pause().IsPaused());
    EXPECT_TRUE(ControllerPaused());
    EXPECT_FALSE(Input::IsCursorLocked()) << "the menu needs the pointer";
    EXPECT_EQ(ActiveScene(), "Mansion") << "Escape never leaves the game";

    Press(KeyCode::Escape);
    EXPECT_FALSE(pause().IsPauseMenuOpen());
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_FALSE(ControllerPaused());
    EXPECT_TRUE(Input::IsCursorLocked());
    EXPECT_EQ(pauseChanges, (std::vector<bool>{true, false}));

    Press(KeyCode::JoystickStart);
    EXPECT_TRUE(pause().IsPauseMenuOpen());
    Press(KeyCode::JoystickStart);
    EXPECT_FALSE(pause().IsPauseMenuOpen());
    Press(KeyCode::JoystickStart);
    Press(KeyCode::JoystickB);
    EXPECT_FALSE(pause().IsPauseMenuOpen()) << "B is back, which resumes";
}

TEST_F(PauseKeysTest, TheMiddleMouseButtonOpensThePauseMenuForAPlayerWithTheMouseAlone) {
    input->ClickMouseButton(PauseManager::MenuMouseButton);
    Run(0.1);
    EXPECT_TRUE(pause().IsPauseMenuOpen());
    EXPECT_FALSE(Input::IsCursorLocked()) << "the menu's buttons are clicked from here";
    input->ClickMouseButton(PauseManager::MenuMouseButton);
    Run(0.1);
    EXPECT_TRUE(pause().IsPauseMenuOpen()) << "only its buttons close it, where the pointer is";
}

TEST_F(PauseKeysTest, TheResumeButtonTakesAMouseClickAndTheClickStaysOffTheLevel) {
    Press(KeyCode::Escape);
    ASSERT_TRUE(pause().IsPauseMenuOpen());
    ClickOn(Prefabs::HudNames::ResumeButton);
    EXPECT_FALSE(pause().IsPauseMenuOpen());
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_TRUE(Input::IsCursorLocked());
    EXPECT_TRUE(bagAhead->gameObject().activeSelf()) << "the click on Resume did not also pick up the bag behind it";
    EXPECT_EQ(manager().bagsCollected, 0);

    // The same click with the cursor locked is a tap on the level, in the middle.
    input->ClickMouseButton(0);
    Run(0.1);
    EXPECT_EQ(manager().bagsCollected, 1);
}

TEST_F(PauseKeysTest, QuitToMenuAsksFirstWithStayChosenAndLeavesOnLeave) {
    using namespace Prefabs::HudNames;
    GameObject* confirm = Prefabs::FindInHud(scene(), LeaveRunWindow);
    Press(KeyCode::Escape);
    ClickOn(QuitToMenuButton);
    EXPECT_TRUE(confirm->activeSelf());
    ClickOn(QuitToMenuButton); // a second click at the same spot lands on Stay
    EXPECT_FALSE(confirm->activeSelf());
    EXPECT_EQ(ActiveScene(), "Mansion");

    // With the keys: Quit to menu is still selected, and the confirmation comes up on Stay.
    Press(KeyCode::Return);
    EXPECT_TRUE(confirm->activeSelf());
    Press(KeyCode::Return);
    EXPECT_FALSE(confirm->activeSelf());
    EXPECT_TRUE(pause().IsPauseMenuOpen()) << "staying leaves the pause menu up";

    ClickOn(QuitToMenuButton);
    ClickOn(LeaveRunButton);
    EXPECT_EQ(ActiveScene(), "PostGameAd");
}

TEST_F(PauseKeysTest, EscapeNeverOpensTheMenuOverAWindowTheGameOpened) {
    // Caught: the attack took the controls and the revive window is up, unpaused.
    Messenger::Post(MessageIds::InputDisabled);
    ReviveManager::Instance()->ShowReviveMenu();
    Run(0.1);
    EXPECT_FALSE(Input::IsCursorLocked()) << "the revive window needs the pointer";
    Press(KeyCode::Escape);
    Press(KeyCode::JoystickStart);
    EXPECT_FALSE(pause().IsPauseMenuOpen());
    EXPECT_TRUE(ReviveManager::Instance()->IsReviveMenuOpened()) << "giving up takes its own button";
}

TEST_F(PauseKeysTest, BackClosesTheMoreEyesWindowAndResumes) {
    pause().PauseOn(false);
    ReviveManager::Instance()->OpenWindow();
    Run(0.1);
    ASSERT_TRUE(ReviveManager::Instance()->isOpen2);
    EXPECT_FALSE(Input::IsCursorLocked());
    Press(KeyCode::Escape);
    EXPECT_FALSE(ReviveManager::Instance()->isOpen2);
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_FALSE(pause().IsPauseMenuOpen()) << "the same Escape does not open the menu";
    EXPECT_TRUE(Input::IsCursorLocked());
}

} // namespace
