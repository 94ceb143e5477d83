// One press, one screen, one selection: a press held through a change of scene or window
// clicks nothing on the new one, a window comes up with a control selected so the first
// Return acts, and the mouse and the keys share one selection.

#include "UiTestScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/SelectOnEnable.h"
#include "engine/ui/Slider.h"

#include <functional>

using namespace ng;

namespace {

// Shared so that a release meant for the old screen lands squarely on a button of the new one, the
// case in which a wrong click would show.
constexpr ScreenRect Spot{500, 300, 280, 60}; // where both screens put a button

// Runs the same carry-over scenarios with a mouse and with a finger, and counts lit buttons for
// the shared selection. Clicks are read from `clicked`, where each button appears under the name
// it was made with.
class UiCarryOverTest : public test::UiTestScreen {
protected:
    // How a pointer goes down and comes up: the mouse's left button or a finger.
    struct Hand {
        const char* what;
        // Both actions are handed the fixture as an argument, because the table is built in a
        // static function and has no test to capture.
        std::function<void(UiCarryOverTest&, UiPoint)> down;
        std::function<void(UiCarryOverTest&)> up;
    };
    // The mouse is moved before its button goes down, so the press lands at the given point. The
    // finger uses the same id, 7, for down and up, and the slider test moves that id as well.
    static std::vector<Hand> Hands() {
        return {
            {"mouse",
             [](UiCarryOverTest& t, UiPoint at) {
                 t.PointAt(at);
                 t.input->PressMouseButton(0);
             },
             [](UiCarryOverTest& t) { t.input->ReleaseMouseButton(0); }},
            {"finger", [](UiCarryOverTest& t, UiPoint at) { t.input->BeginTouch(7, test::UiTestScreen::Screen(at)); },
             [](UiCarryOverTest& t) { t.input->EndTouch(7); }},
        };
    }
    static UiPoint Middle(const ScreenRect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

    GameObject* ScreenWithButton(const char* name, bool modal = true) {
        GameObject* root = CanvasObject(name, 0, modal);
        MakeButton(name, root, Spot);
        return root;
    }
    // Counts only the buttons a test has put into `buttons`; with none registered the answer is 0.
    int Lit() const {
        int lit = 0;
        for (Button* button : buttons) lit += button->State() == SelectionState::Highlighted ? 1 : 0;
        return lit;
    }
    // Gives a readable word when nothing is selected, so a failed string comparison prints
    // "nothing". The pointer belongs to the object's name and is meant for immediate use.
    const char* SelectedName() { return ui->Selected() ? ui->Selected()->gameObject().name().c_str() : "nothing"; }

    std::vector<Button*> buttons;
};

TEST_F(UiCarryOverTest, APressHeldThroughASceneChangeClicksNothingOnTheNextScene) {
    for (const Hand& hand : Hands()) {
        SCOPED_TRACE(hand.what);
        // Each hand starts in a fresh scene with an empty click list, so the first pass leaves
        // nothing behind for the second.
        engine.ReplaceActiveScene("Results", nullptr);
        clicked.clear();
        ScreenWithButton("giveUp");
        Step();
        hand.down(*this, Middle(Spot));
        // The old scene must see the press in a frame of its own; replaced before that, it would
        // never have had a press to carry over.
        Step();
        // The press changes the screen before it is let go; the next screen has a button there.
        engine.ReplaceActiveScene("Menu", nullptr);
        ScreenWithButton("quit");
        // The new button gets a frame with the press still held before the release comes.
        Step();
        hand.up(*this);
        Step();
        EXPECT_TRUE(clicked.empty()) << "the release of a press begun on the last screen";

        // A complete press on the same spot proves that the earlier silence came from the
        // carried-over press and not from a button that cannot be clicked.
        hand.down(*this, Middle(Spot));
        Step();
        hand.up(*this);
        Step();
        EXPECT_EQ(clicked, std::vector<std::string>{"quit"}) << "a press begun here clicks";
    }
}

TEST_F(UiCarryOverTest, APressHeldWhileAWindowOpensIsIgnoredUntilItIsLetGo) {
    // 200 below Spot and not overlapping it, so the first release happens over the HUD's button
    // and away from the window's.
    constexpr ScreenRect windowButton{500, 500, 280, 60};
    for (const Hand& hand : Hands()) {
        SCOPED_TRACE(hand.what);
        engine.ReplaceActiveScene("Level", nullptr);
        clicked.clear();
        // Not modal and on layer 0, while the window is modal on 10. The HUD can be used until the
        // window is activated.
        GameObject* hud = ScreenWithButton("hud", false);
        GameObject* bar = Widget("bar", hud, {100, 100, 200, 40});
        bar->AddComponent<Image>();
        Slider* slider = bar->AddComponent<Slider>();
        GameObject* window = CanvasObject("Confirm", 10, true);
        MakeButton("leave", window, windowButton);
        // Built in advance but switched off, so that opening it is a single SetActive between two
        // frames.
        window->SetActive(false);
        Step();

        // Held on a button while the game opens a window elsewhere, let go over the button.
        hand.down(*this, Middle(Spot));
        Step();
        window->SetActive(true);
        Step();
        hand.up(*this);
        Step();
        EXPECT_TRUE(clicked.empty()) << "the press began before the window";

        // A slider held while a window opens no longer follows the pointer.
        window->SetActive(false);
        Step();
        // Near the left end of the bar, which spans 100 to 300; the later move to 290 would change
        // the value widely if the slider still followed.
        hand.down(*this, {110, 120});
        Step();
        // Read after the press has had its frame, so it already includes any jump to the pointer.
        const float before = slider->value();
        window->SetActive(true);
        Step();
        // A Hand knows only down and up, so moving while held is chosen here by name.
        if (std::string(hand.what) == "mouse") {
            PointAt({290, 120});
        } else {
            input->MoveTouch(7, test::UiTestScreen::Screen({290, 120}));
        }
        Step();
        EXPECT_FLOAT_EQ(slider->value(), before);
        hand.up(*this);
        Step();

        // The window is still open, so its own button must answer, and `clicked` holding just
        // "leave" also shows that no earlier release counted.
        hand.down(*this, Middle(windowButton));
        Step();
        hand.up(*this);
        Step();
        EXPECT_EQ(clicked, std::vector<std::string>{"leave"}) << "a press begun after the window opened";
    }
}

TEST_F(UiCarryOverTest, TheMouseAndTheKeysShareOneSelection) {
    GameObject* window = CanvasObject("Menu", 10, true);
    const ScreenRect rows[] = {{500, 200, 280, 60}, {500, 300, 280, 60}, {500, 400, 280, 60}};
    const char* names[] = {"top", "middle", "bottom"};
    for (int i = 0; i < 3; ++i) buttons.push_back(MakeButton(names[i], window, rows[i]));
    // Outside all three rows, so the first selection comes from the window opening and not from
    // hovering.
    PointAt({50, 50});
    Step();

    struct Action {
        const char* what;
        std::function<void()> act;
        const char* selected;
    };
    // The steps build on each other and must keep their order. After the key moves the selection
    // to the middle, a frame with a resting mouse must not take it back; only actual movement
    // does. Leaving for empty space keeps the last row selected.
    const Action actions[] = {
        {"the window came up", [] {}, "top"},
        {"the mouse moves onto the bottom row", [&] { PointAt(Middle(rows[2])); }, "bottom"},
        {"a key moves on from there", [&] { input->Tap(KeyCode::UpArrow); }, "middle"},
        {"the mouse resting on the bottom row lights nothing", [] {}, "middle"},
        {"the mouse moves within the bottom row", [&] { PointAt({rows[2].x + 10, rows[2].y + 10}); }, "bottom"},
        {"the mouse leaves for the empty screen", [&] { PointAt({50, 50}); }, "bottom"},
        {"a tap selects the row", [&] { Tap(Middle(rows[0])); }, "top"},
    };
    for (const Action& action : actions) {
        action.act();
        Step();
        EXPECT_STREQ(SelectedName(), action.selected) << action.what;
        EXPECT_EQ(Lit(), 1) << action.what << ": one control lit at a time";
    }
    // The tap in the last step has already clicked "top" once, so Return makes it two.
    input->Tap(KeyCode::Return);
    Step();
    EXPECT_EQ(clicked, (std::vector<std::string>{"top", "top"})) << "the tap, then Return on the same row";
}

TEST_F(UiCarryOverTest, AWindowComesUpWithItsChoiceSelectedSoTheFirstReturnActs) {
    GameObject* pause = CanvasObject("Pause", 10, true);
    MakeButton("resume", pause, {500, 200, 280, 60});
    Button* quit = MakeButton("quitToMenu", pause, {500, 300, 280, 60});
    GameObject* confirm = CanvasObject("Confirm", 20, true);
    MakeButton("leave", confirm, {500, 200, 280, 60});
    Button* stay = MakeButton("stay", confirm, Spot);
    // Assigned before the window is switched off and on again, so the choice is known by the time
    // it is enabled.
    confirm->AddComponent<SelectOnEnable>()->control = Handle<Selectable>(stay);
    confirm->SetActive(false);
    // The mouse rests where the confirmation's first button will come up.
    PointAt({640, 230});
    Step();
    EXPECT_STREQ(SelectedName(), "resume") << "the first control in reading order";

    // Moves the selection off "resume", the default. Otherwise getting "quitToMenu" back later
    // could not be told apart from selecting the first control anew.
    ui->SetSelected(quit);
    confirm->SetActive(true);
    // The pointer at {640, 230} is now over "leave", which spans 200 to 260 down the screen. The
    // second frame gives hovering another chance to steal the selection.
    Step(2);
    EXPECT_STREQ(SelectedName(), "stay") << "the window's own choice, not the control under the resting mouse";
    input->Tap(KeyCode::Return);
    Step();
    EXPECT_EQ(clicked, std::vector<std::string>{"stay"});

    confirm->SetActive(false);
    Step();
    EXPECT_STREQ(SelectedName(), "quitToMenu") << "the window below gets back the control it had";
    // The gamepad's A button presses the selected control just as Return does.
    input->Tap(KeyCode::JoystickA);
    Step();
    EXPECT_EQ(clicked, (std::vector<std::string>{"stay", "quitToMenu"}));
}

} // namespace
