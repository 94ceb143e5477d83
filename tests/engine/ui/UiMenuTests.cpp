// Menus with the keys and the gamepad: moving the selection, pressing, going back, and
// the cursor that a window frees.

#include "UiTestScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace ng;

namespace {

// A window with three buttons stacked in the middle and one to the right of the middle
// one, over a HUD that is not a menu.
class UiMenuTest : public test::UiTestScreen {
protected:
    GameObject* window = nullptr;
    Button* top = nullptr;
    Button* middle = nullptr;
    Button* bottom = nullptr;
    Button* side = nullptr;
    Button* hudButton = nullptr;

    void SetUp() override {
        UiTestScreen::SetUp();
        GameObject* hud = CanvasObject("Hud", 50); // drawn over the window, yet no menu
        hudButton = MakeButton("hud", hud, {1100, 20, 100, 100});
        window = CanvasObject("Window", 10, true);
        top = MakeButton("top", window, {500, 200, 280, 60});
        middle = MakeButton("middle", window, {500, 300, 280, 60});
        bottom = MakeButton("bottom", window, {500, 400, 280, 60});
        side = MakeButton("side", window, {850, 300, 200, 60});
        Step();
    }
    void Press(KeyCode key) {
        input->Tap(key);
        Step();
    }
    const char* SelectedName() { return ui->Selected() ? ui->Selected()->gameObject().name().c_str() : "nothing"; }
};

TEST_F(UiMenuTest, TheKeysMoveBetweenTheWindowsButtonsAndPressTheSelectedOne) {
    EXPECT_STREQ(SelectedName(), "top") << "the window came up with its first button selected";
    struct Move {
        KeyCode key;
        const char* selected;
    };
    const Move moves[] = {
        {KeyCode::DownArrow, "middle"},
        {KeyCode::RightArrow, "side"},
        {KeyCode::JoystickDpadLeft, "middle"},
        {KeyCode::S, "bottom"},
        {KeyCode::DownArrow, "bottom"}, // nothing further down
        {KeyCode::UpArrow, "middle"},
    };
    for (const Move& move : moves) {
        Press(move.key);
        EXPECT_STREQ(SelectedName(), move.selected);
    }
    EXPECT_EQ(middle->State(), SelectionState::Highlighted) << "the selected button shows its hover look";
    EXPECT_TRUE(clicked.empty());
    Press(KeyCode::Return);
    Press(KeyCode::JoystickA);
    Press(KeyCode::Space);
    EXPECT_EQ(clicked, (std::vector<std::string>{"middle", "middle", "middle"}));
}

TEST_F(UiMenuTest, TheWheelWalksTheSelectionAndTurnsASliderItIsOver) {
    input->Scroll({0, -1});
    Step();
    input->Scroll({0, -1});
    Step();
    EXPECT_STREQ(SelectedName(), "bottom");
    input->Scroll({0, 1});
    Step();
    EXPECT_STREQ(SelectedName(), "middle");

    GameObject* bar = Widget("bar", window, {500, 500, 280, 60});
    bar->AddComponent<Image>();
    Slider* slider = bar->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    PointAt({640, 530});
    Step();
    EXPECT_STREQ(SelectedName(), "bar") << "the mouse moved onto it";
    input->Scroll({0, 1});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_STREQ(SelectedName(), "bar") << "the wheel turned the slider instead of moving on";
}

TEST_F(UiMenuTest, OnlyInteractableButtonsOfTheTopMostMenuAreReached) {
    middle->interactable = false;
    Press(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    EXPECT_STREQ(SelectedName(), "bottom") << "the disabled button is skipped";

    // A second window over the first takes the keys; the first gets them back when it goes.
    GameObject* over = CanvasObject("Over", 20, true);
    MakeButton("ok", over, {500, 600, 280, 60});
    Press(KeyCode::UpArrow);
    EXPECT_STREQ(SelectedName(), "ok");
    over->SetActive(false);
    Press(KeyCode::UpArrow);
    EXPECT_STREQ(SelectedName(), "top");

    // With no window up the keys walk the level, not the HUD.
    window->SetActive(false);
    Press(KeyCode::DownArrow);
    Press(KeyCode::Return);
    EXPECT_STREQ(SelectedName(), "nothing");
    EXPECT_TRUE(clicked.empty());
}

TEST_F(UiMenuTest, AHeldStickRepeatsAfterAPause) {
    MakeButton("lowest", window, {500, 500, 280, 60});
    input->SetLeftStick({0, -0.3f});
    Step();
    EXPECT_STREQ(SelectedName(), "top") << "a light push is no move";
    input->SetLeftStick({0, -1});
    Step();
    EXPECT_STREQ(SelectedName(), "middle");
    // Repeats come after the delay, then at the interval: middle, bottom at 0.4 s, lowest at 0.55 s.
    Step(static_cast<int>(UiEventSystem::RepeatDelay * 60) - 2);
    EXPECT_STREQ(SelectedName(), "middle");
    Step(2);
    EXPECT_STREQ(SelectedName(), "bottom");
    Step(static_cast<int>(UiEventSystem::RepeatInterval * 60) + 1);
    EXPECT_STREQ(SelectedName(), "lowest");
}

TEST_F(UiMenuTest, BackPressesTheCancelButtonOfTheTopMostWindow) {
    Press(KeyCode::Escape);
    EXPECT_TRUE(clicked.empty()) << "no cancel button: back does nothing";
    EXPECT_FALSE(ui->BackUsed());

    window->GetComponent<Canvas>()->cancelButton = Handle<Button>(bottom);
    Press(KeyCode::Escape);
    EXPECT_TRUE(ui->BackUsed());
    Step();
    EXPECT_FALSE(ui->BackUsed()) << "for that frame only";
    Press(KeyCode::JoystickB);
    input->PressBack();
    Step();
    EXPECT_EQ(clicked, (std::vector<std::string>{"bottom", "bottom", "bottom"}));
}

TEST_F(UiMenuTest, AWindowFreesTheCursorAndTheMouseTurnsNothingMeanwhile) {
    Input::SetCursorLocked(true); // what the player's controller wants while walking
    Step();
    EXPECT_FALSE(Input::IsCursorLocked()) << "the window is up";
    EXPECT_FALSE(input->CursorLocked());
    input->MoveMouse({30, 0});
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);

    window->SetActive(false);
    Step();
    EXPECT_TRUE(Input::IsCursorLocked()) << "back to what the game wants";
    EXPECT_TRUE(input->CursorLocked());
    input->MoveMouse({30, 0});
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 30);
    Input::SetCursorLocked(false);
    window->SetActive(true);
    Step();
    window->SetActive(false);
    Step();
    EXPECT_FALSE(Input::IsCursorLocked()) << "a window never locks a cursor the game left free";
}

} // namespace
