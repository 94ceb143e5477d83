// The controls themselves: how a button looks in each state, a slider's drag and its
// bounds, a toggle's flip.

#include "UiTestScreen.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGatherer.h"

using namespace ng;

namespace {

// Adds a way to ask what colour was actually drawn, which a control's own fields do not tell.
// SliderTest builds on it as well.
class UiControlTest : public test::UiTestScreen {
protected:
    RenderFrame frame;
    UiGatherer gatherer;

    // Gathers the interface afresh and returns the colour of the last item, so it suits scenes
    // where the graphic of interest is drawn last. The list is emptied first to drop the previous
    // call's items; with nothing drawn, the result is the clear colour.
    Color DrawnColour() {
        frame.surfaceWidth = 1280;
        frame.surfaceHeight = 720;
        frame.ui.clear();
        gatherer.GatherUi(engine, frame);
        return frame.ui.empty() ? Color::Clear() : frame.ui.back().color;
    }
};

// Checks red and alpha only, which is enough while the colours in these tests are greys with equal
// red, green and blue.
void ExpectColour(Color actual, Color expected, const char* state) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << state;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << state;
}

TEST_F(UiControlTest, AButtonsImageIsTintedByItsState) {
    Button* button = MakeButton("button", CanvasObject("Canvas", 0), {100, 100, 200, 100});
    // The state's colour multiplies this one channel by channel: 0.4 * 2 = 0.8 when hovered and
    // 0.4 * 0.5 = 0.2 when pressed. Disabled leaves the grey alone and halves the alpha, 0.8 to
    // 0.4.
    button->targetGraphic()->color = {0.4f, 0.4f, 0.4f, 0.8f};
    button->colors.highlightedColor = {2, 2, 2, 1};
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->colors.disabledColor = {1, 1, 1, 0.5f};

    Step();
    ExpectColour(DrawnColour(), {0.4f, 0.4f, 0.4f, 0.8f}, "normal");
    PointAt({150, 150});
    Step();
    ExpectColour(DrawnColour(), {0.8f, 0.8f, 0.8f, 0.8f}, "hovered");
    input->PressMouseButton(0);
    Step();
    ExpectColour(DrawnColour(), {0.2f, 0.2f, 0.2f, 0.8f}, "pressed");
    input->ReleaseMouseButton(0);
    // The pointer stays where it was, so the disabled look has to win over hovering.
    button->interactable = false;
    Step();
    ExpectColour(DrawnColour(), {0.4f, 0.4f, 0.4f, 0.4f}, "disabled, even under the pointer");
    EXPECT_EQ(button->targetGraphic()->color, (Color{0.4f, 0.4f, 0.4f, 0.8f})) << "the designer's colour stays";

    // A tint past 1 lights the panel up to white, never beyond.
    button->interactable = true;
    // The products are 1.6 for the grey and 3.2 for the alpha, and both are cut to 1.
    button->colors.highlightedColor = {4, 4, 4, 4};
    Step();
    ExpectColour(DrawnColour(), {1, 1, 1, 1}, "clamped");
}

class SliderTest : public UiControlTest {
protected:
    Slider* slider = nullptr;
    Image* fill = nullptr;
    RectLayout* handle = nullptr;
    std::vector<float> heard;

    // The track starts at 100 and is 400 wide for a range of 10, so 40 pixels make one unit. The
    // listener is added before the first Step, and `heard` being complete in the tests shows that
    // setting up reports nothing.
    void SetUp() override {
        UiControlTest::SetUp();
        GameObject* object = Widget("Slider", CanvasObject("Canvas", 0, true), {100, 100, 400, 40});
        object->AddComponent<Image>(); // the track
        fill = Panel("Fill", object, {0, 0, 400, 40});
        GameObject* knob = Widget("Handle", object, {0, 0, 20, 40});
        knob->AddComponent<Image>();
        handle = knob->GetComponent<RectLayout>();
        slider = object->AddComponent<Slider>();
        slider->maxValue = 10;
        slider->fill = Handle<Image>(fill);
        slider->handle = Handle<RectLayout>(handle);
        slider->SetTargetGraphic(knob->GetComponent<Image>());
        slider->AddListener([this](float value) { heard.push_back(value); });
        Step();
    }
    // Aims at y = 120, halfway down the track, and leaves the button held so that DragTo can
    // follow.
    void Press(float x) {
        PointAt({x, 120});
        input->PressMouseButton(0);
        Step();
    }
    void DragTo(float x) {
        PointAt({x, 120});
        Step();
    }
};

TEST_F(SliderTest, DraggingFollowsThePointerWithinTheRange) {
    // (200 - 100) / 400 = 0.25 of the track, which is 2.5 of 10. The fill and the handle's anchor
    // take the fraction, not the value.
    Press(200); // a quarter along the track
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.25f);
    DragTo(1200);
    EXPECT_FLOAT_EQ(slider->value(), 10) << "past the end stops at the maximum";
    DragTo(0);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // Farther out than the last drag but still clamped to 0, so the value does not change and the
    // listener is not called again.
    DragTo(-50);
    input->ReleaseMouseButton(0);
    Step();
    DragTo(300); // no longer pressed
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10, 0})) << "one call per change, none for the same value";
}

TEST_F(SliderTest, WholeNumbersRoundAndCodeIsClampedToo) {
    slider->wholeNumbers = true;
    // (215 - 100) / 400 * 10 = 2.875, which rounds to 3.
    Press(215); // 2.875 along
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // Clamped to 0 and shown in the fill like any other change, but absent from `heard`.
    slider->SetValueWithoutNotify(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    EXPECT_EQ(heard, (std::vector<float>{3, 10}));
}

TEST_F(SliderTest, LeftAndRightStepItWhileSelected) {
    slider->SetValue(5);
    ui->SetSelected(slider);
    input->Tap(KeyCode::RightArrow);
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 6) << "a tenth of the range";
    // The stick has to do the same as the arrow key, one step of 1 in the other direction.
    input->SetLeftStick({-1, 0});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(ui->Selected(), slider) << "the slider keeps the selection for left and right";
    // The stick is centred first, so that the key is the only input the disabled slider has to
    // ignore.
    input->SetLeftStick({0, 0});
    slider->interactable = false;
    input->Tap(KeyCode::RightArrow);
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 5) << "a disabled slider stays";
}

TEST_F(UiControlTest, AToggleFlipsOnAClickAndShowsItsCheckmark) {
    GameObject* object = Widget("Toggle", CanvasObject("Canvas", 0, true), {100, 100, 60, 60});
    object->AddComponent<Image>();
    // Panel hands back the image, while the toggle switches the whole object, so the object behind
    // it is taken.
    GameObject* mark = &Panel("Checkmark", object, {10, 10, 40, 40})->gameObject();
    Toggle* toggle = object->AddComponent<Toggle>();
    toggle->checkmark = Handle<GameObject>(mark);
    std::vector<bool> heard;
    toggle->AddListener([&heard](bool on) { heard.push_back(on); });
    Step();
    EXPECT_FALSE(mark->activeSelf()) << "off at first, so no mark";

    // A mouse click turns it on, a tap turns it off and Return turns it on again: three ways in,
    // each reported once.
    Click({130, 130});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->activeSelf());
    Tap({130, 130});
    EXPECT_FALSE(toggle->isOn());
    ui->SetSelected(toggle);
    input->Tap(KeyCode::Return);
    Step();
    EXPECT_TRUE(toggle->isOn());
    toggle->interactable = false;
    Click({130, 130});
    EXPECT_TRUE(toggle->isOn());
    // Works from code although the toggle is not interactable. The mark goes away at once, without
    // a frame, and the listener hears nothing.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

} // namespace
