// The pointers on the interface: what a mouse click or a tap reaches, and what it keeps
// from the level.

#include "UiTestScreen.h"

#include "AllocationCounter.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

#include <functional>

using namespace ng;

namespace {

// Feeds scripted mouse and touch input through the engine and checks which button it clicks and
// whether the pointer counts as being over the interface. Tests build the same overlapping widgets
// on two canvases, set the input, step the engine and then read `clicked`, the list that each
// button's listener appends its name to. Input is set before the Step that should see it, so the
// order of those calls decides what a test proves. The last test instead measures the event
// system's allocations while pointers are held down.
class UiPointerTest : public test::UiTestScreen {
protected:
    struct Widgets {
        Button* low = nullptr;   // on the lower canvas
        Button* high = nullptr;  // on the higher canvas, overlapping `low` from x = 150
        Image* cover = nullptr;  // a plain panel over `under`, on the same canvas
        Button* under = nullptr;
        Text* label = nullptr;   // over `low`'s left end
    };

    // The higher canvas is made first, so scene order alone would put it under.
    Widgets Build() {
        // Creation order matters within a canvas, where a later sibling lies on top. `cover` is
        // made after `under` with the same rect, and `label` after `low`, so both overlap what
        // came before them.
        Widgets w;
        GameObject* highCanvas = CanvasObject("High", 5);
        GameObject* lowCanvas = CanvasObject("Low", 0);
        w.low = MakeButton("low", lowCanvas, {100, 100, 200, 100});
        w.high = MakeButton("high", highCanvas, {150, 100, 200, 100});
        w.under = MakeButton("under", lowCanvas, {400, 100, 100, 100});
        w.cover = Panel("cover", lowCanvas, {400, 100, 100, 100});
        w.label = Widget("label", lowCanvas, {100, 100, 30, 100})->AddComponent<Text>();
        w.label->text = "Go";
        return w;
    }
};

TEST_F(UiPointerTest, TheTopMostShownWidgetTakesTheClick) {
    struct Case {
        const char* what;
        std::function<void(Widgets&)> change;
        UiPoint at;
        const char* clicked; // nullptr: nothing
        bool overUi;
    };
    // x = 120 lies on `low` (100 to 300) and under the label, x = 200 on both `low` and `high`
    // (150 to 350), and x = 450 on `under` and `cover`. The first row also shows that a label lets
    // pointers through unless told otherwise, since 120 is inside its 100 to 130.
    const Case cases[] = {
        {"a lone button", nullptr, {120, 150}, "low", true},
        {"the higher canvas over the lower", nullptr, {200, 150}, "high", true},
        {"a later sibling over an earlier one", nullptr, {450, 150}, nullptr, true},
        {"the empty screen", nullptr, {900, 600}, nullptr, false},
        {"a hidden widget lets the one under it through", [](Widgets& w) { w.high->gameObject().SetActive(false); }, {200, 150}, "low", true},
        {"a disabled image takes no hits", [](Widgets& w) { w.high->targetGraphic()->SetEnabled(false); }, {200, 150}, "low", true},
        {"a hidden canvas takes no hits", [](Widgets& w) { w.high->gameObject().Parent()->GetComponent<Canvas>()->SetEnabled(false); },
         {200, 150}, "low", true},
        {"a disabled button covers but does not click", [](Widgets& w) { w.high->interactable = false; }, {200, 150}, nullptr, true},
        {"a mark that lets pointers through", [](Widgets& w) { w.cover->raycastTarget = false; }, {450, 150}, "under", true},
        {"a label that stops pointers hides its button", [](Widgets& w) { w.label->raycastTarget = true; }, {110, 150}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case keeps one case's hidden or disabled widgets out of the next,
        // and the names clicked so far are dropped with it.
        engine.ReplaceActiveScene("Screen", nullptr);
        clicked.clear();
        Widgets widgets = Build();
        if (c.change) c.change(widgets);
        Step();
        Click(c.at);
        // Comparing the whole list also catches a button that clicks twice, or a second button
        // clicked along with the right one.
        EXPECT_EQ(clicked, c.clicked ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
        EXPECT_EQ(UiEventSystem::IsPointerOverUi(), c.overUi);
        // IsOverUi takes a point measured from the bottom, so Screen turns y = 150 into 720 - 150
        // = 570.
        EXPECT_EQ(ui->IsOverUi(Screen(c.at)), c.overUi);
    }
}

TEST_F(UiPointerTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    const Widgets w = Build();
    PointAt({120, 150});
    input->PressMouseButton(0);
    Step();
    EXPECT_EQ(w.low->State(), SelectionState::Pressed);
    // The move and the release reach the same frame, so the release has to be judged at the new
    // position and not where the press was.
    PointAt({600, 600});
    input->ReleaseMouseButton(0);
    Step();
    EXPECT_TRUE(clicked.empty()) << "let go away from the button";
    EXPECT_EQ(w.low->State(), SelectionState::Normal);

    input->PressMouseButton(0);
    Step();
    PointAt({120, 150});
    input->ReleaseMouseButton(0);
    Step();
    EXPECT_TRUE(clicked.empty()) << "pressed away from the button";

    input->PressMouseButton(0);
    Step();
    // The step away from the button gets a frame of its own, so the pointer is really seen outside
    // while the button is held. `clicked` is still empty here, so the single "low" can only come
    // from this release.
    PointAt({600, 600});
    Step();
    PointAt({130, 150});
    input->ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(clicked, std::vector<std::string>{"low"}) << "out and back in before letting go";
}

TEST_F(UiPointerTest, TheMouseOnlyPointsWhileTheCursorIsFree) {
    Build();
    Input::SetCursorLocked(true);
    Click({120, 150});
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(UiEventSystem::IsPointerOverUi()) << "a locked cursor's clicks are the level's";
    Input::SetCursorLocked(false);
    // The same click at the same point now works, which leaves the lock as the only reason the
    // first one did nothing.
    Click({120, 150});
    EXPECT_EQ(clicked, std::vector<std::string>{"low"});
}

TEST_F(UiPointerTest, FingersPressAndClickOnTheirOwn) {
    Build();
    // Finger 3 is on `low` and finger 4 on the empty screen. Each is asked about by its id, while
    // the call without an id answers for the mouse.
    input->BeginTouch(3, Screen({120, 150}));
    input->BeginTouch(4, Screen({900, 600}));
    Step();
    EXPECT_TRUE(UiEventSystem::IsPointerOverUi(3));
    EXPECT_FALSE(UiEventSystem::IsPointerOverUi(4));
    EXPECT_FALSE(UiEventSystem::IsPointerOverUi()) << "the mouse is elsewhere";
    input->EndTouch(3);
    input->EndTouch(4);
    Step();
    EXPECT_EQ(clicked, std::vector<std::string>{"low"});

    // A finger the system takes away clicks nothing.
    input->BeginTouch(5, Screen({200, 150}));
    Step();
    input->CancelTouch(5);
    Step();
    EXPECT_EQ(clicked, std::vector<std::string>{"low"});
    // This tap lands where the cancelled finger was and does click "high", so that finger had been
    // over a button that could be clicked.
    Tap({200, 150}, 6);
    EXPECT_EQ(clicked, (std::vector<std::string>{"low", "high"}));
}

TEST_F(UiPointerTest, ASteadyFrameWithTheMouseOverAButtonAllocatesNothing) {
    Build();
    PointAt({120, 150});
    input->PressMouseButton(0);
    input->BeginTouch(1, Screen({200, 150}));
    // The frames before the counter exists take the press and the touch, so only a frame in which
    // nothing changes is measured.
    Step(3);
    test::AllocationCounter allocations;
    // The event system is stepped directly, which keeps allocations by the rest of the engine out
    // of the count.
    ui->Step(1.0f / 60);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
