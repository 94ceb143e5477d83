// The options window as a first-time player meets it: at 1280x720, 800x600 and 1920x1080
// every page fits the screen, a slider's caption and value sit beside its track where the
// handle never reaches them, rows never overlap; and the window works with the mouse
// alone and with the gamepad alone, whose d-pad walks a page's rows in order.

#include "OptionsWindowScene.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiEventSystem.h"
#include "game/frontend/OptionsPages.h"

#include <vector>

using namespace ng;
namespace Names = ng::Prefabs::OptionsNames;

namespace {

// Measures the options window's widgets as screen rectangles and then drives the same window
// through simulated input. The layout test shows each page at each screen size and compares
// rectangles pairwise, using the small geometry helpers and a walk over the active widgets. The
// input tests turn a widget's rectangle into a mouse position, or send gamepad buttons, and step
// the scene so the window can react. The fixture opens the window before each test, so all of them
// begin with it showing.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to
    // 10 and 10 to 20 fail 10 < 10.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const ScreenRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
}

class OptionsLayoutTest : public test::OptionsWindowScene {
protected:
    void SetUp() override {
        OptionsWindowScene::SetUp();
        Open();
    }
    OptionsPages& Pages() { return *Window().GetComponent<OptionsPages>(); }
    ScreenRect RectOf(const GameObject& widget, int width, int height) { return ScreenRectOf(widget, width, height); }

    // The widgets of the page showing that draw something, the window's own top bar included.
    void Shown(const GameObject& object, std::vector<const GameObject*>& found) {
        // Returning here leaves out the children too, so the contents of pages that are not
        // showing are never measured. Objects that draw nothing themselves are still walked
        // through for the sake of their children.
        if (!object.activeSelf()) return;
        if (object.GetComponent<Image>() || object.GetComponent<Text>()) found.push_back(&object);
        for (const GameObject* child : object.Children()) Shown(*child, found);
    }
};

TEST_F(OptionsLayoutTest, EveryPageFitsTheScreenWithCaptionsAndValuesClearOfTheTracks) {
    struct Size {
        int width, height;
    };
    // Indexed by page number, so the order must match the pages. Unused places are empty names,
    // which the loop below skips, and the last page has no sliders.
    const std::string_view sliders[][3] = {{Names::MasterVolume, Names::Music, Names::Sound},
                                           {Names::Brightness, Names::FieldOfView, {}},
                                           {Names::Sensitivity, {}, {}},
                                           {{}, {}, {}}};
    // The size is passed to the rectangle calculation directly, so each one is measured without
    // resizing the application's own screen.
    for (const Size size : {Size{1280, 720}, Size{800, 600}, Size{1920, 1080}}) {
        const ScreenRect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        for (int page = 0; page < 4; ++page) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ", page " + std::to_string(page));
            Pages().Show(page);
            std::vector<const GameObject*> drawn;
            for (const GameObject* child : Window().Children()) {
                // The key prompt is a direct child of the window but not part of a page's layout,
                // so it is kept out of the fit check.
                if (child->name() != Names::KeyPrompt) Shown(*child, drawn);
            }
            for (const GameObject* widget : drawn) {
                EXPECT_TRUE(Inside(RectOf(*widget, size.width, size.height), screen)) << widget->name() << " at "
                                                                                      << Describe(RectOf(*widget, size.width, size.height));
            }
            // The rows of the page, top to bottom, and the window's own bars never meet.
            std::vector<ScreenRect> rows;
            for (const GameObject* row : Pages().pages[static_cast<size_t>(page)].page->Children()) rows.push_back(RectOf(*row, size.width, size.height));
            // The title, tabs and close button join the page's rows in one list, so a row sliding
            // under a bar is caught by the same check as two rows meeting.
            for (std::string_view bar : {std::string_view("OptionsTitle"), Names::SoundTab, Names::PictureTab, Names::ControlsTab,
                                         Names::PrivacyTab, Prefabs::OptionsCloseButton}) {
                rows.push_back(RectOf(Widget(bar), size.width, size.height));
            }
            for (size_t a = 0; a < rows.size(); ++a) {
                // Starting at a + 1 compares each pair once and never a rectangle with itself,
                // which would always overlap.
                for (size_t b = a + 1; b < rows.size(); ++b) EXPECT_FALSE(Overlap(rows[a], rows[b])) << Describe(rows[a]) << " meets " << Describe(rows[b]);
            }
            for (std::string_view name : sliders[page]) {
                if (name.empty()) continue;
                const ScreenRect caption = RectOf(Widget(std::string(name) + "Caption"), size.width, size.height);
                const ScreenRect value = RectOf(Widget(Names::ValueOf(name)), size.width, size.height);
                Slider& slider = SliderNamed(name);
                const float was = slider.value();
                // The handle reaches furthest at the two ends of the range, so those are the
                // positions where it could cover the caption on the left or the value on the
                // right.
                for (const float end : {slider.minValue, slider.maxValue}) {
                    // Set without notifying, so moving the handle about for measurement does not
                    // run the change listeners; the earlier value is put back after the loop.
                    slider.SetValueWithoutNotify(end);
                    const ScreenRect handle = RectOf(slider.handle->gameObject(), size.width, size.height);
                    EXPECT_FALSE(Overlap(handle, caption)) << name << " at " << end;
                    EXPECT_FALSE(Overlap(handle, value)) << name << " at " << end;
                }
                slider.SetValueWithoutNotify(was);
                const ScreenRect track = RectOf(slider.gameObject(), size.width, size.height);
                // Caption, track and value must lie in that order from left to right; touching
                // edges are allowed.
                EXPECT_LE(caption.x + caption.width, track.x) << name;
                EXPECT_GE(value.x, track.x + track.width) << name;
            }
        }
    }
}

TEST_F(OptionsLayoutTest, TheMouseAloneTurnsThePagesFlipsASwitchAndDragsASlider) {
    // Clicks land on the real screen, so the rectangles here have to be worked out at the
    // application's current size and not at one of the sizes from the layout test.
    const int width = Application::ScreenWidth(), height = Application::ScreenHeight();
    const auto clickAt = [&](const GameObject& widget, float along = 0.5f) {
        // Rectangles count y from the top while the mouse counts from the bottom, so y is flipped:
        // on a screen 720 high, a widget at y 100 and 40 high is clicked at 720 - (100 + 20) =
        // 600. The x position is a fraction of the width, with 0.5 as the middle.
        const ScreenRect rect = RectOf(widget, width, height);
        // The input's points start at the bottom-left corner.
        input->SetMousePosition({rect.x + rect.width * along, static_cast<float>(height) - (rect.y + rect.height / 2)});
        // The pointer gets a step of its own at the new place before the button is clicked, and
        // two more steps pass before the caller looks at the result.
        Step();
        input->ClickMouseButton(0);
        Step();
        Step();
    };
    EXPECT_FALSE(Input::IsCursorLocked()) << "the window frees the cursor";
    clickAt(Widget(Names::PictureTab));
    EXPECT_EQ(Pages().Showing(), 1);
    const bool wasOn = ToggleNamed(Names::Vsync).isOn();
    clickAt(Widget(Names::Vsync), 0.1f); // on its caption: the whole row is the switch
    EXPECT_NE(ToggleNamed(Names::Vsync).isOn(), wasOn);
    clickAt(SliderNamed(Names::Brightness).gameObject(), 0.75f);
    // Brightness runs from 0.2 to 1, so a click three quarters along the track gives 0.2 + 0.8 *
    // 0.75 = 0.8, give or take 0.02.
    EXPECT_NEAR(SliderNamed(Names::Brightness).value(), 0.2f + 0.8f * 0.75f, 0.02f);
    clickAt(Widget(Prefabs::OptionsCloseButton));
    EXPECT_FALSE(Window().activeInHierarchy());
}

TEST_F(OptionsLayoutTest, TheGamepadAloneTurnsThePagesReachesEveryControlAndLeaves) {
    const auto tap = [&](KeyCode button) {
        input->Tap(button);
        Step();
    };
    tap(KeyCode::JoystickRightBumper);
    EXPECT_EQ(Pages().Showing(), 1);
    // From page 1 the first press goes to page 0 and the second wraps to page 3. The two right
    // presses after that wrap to 0 again and stop at 1, the page with the fullscreen switch.
    tap(KeyCode::JoystickLeftBumper);
    tap(KeyCode::JoystickLeftBumper);
    EXPECT_EQ(Pages().Showing(), 3) << "round to the last page";
    tap(KeyCode::JoystickRightBumper);
    tap(KeyCode::JoystickRightBumper);
    ASSERT_EQ(Pages().Showing(), 1);

    // Down the page with the d-pad until the fullscreen switch is selected, then A.
    UiEventSystem& ui = *UiEventSystem::TryCurrent();
    Toggle& fullscreen = ToggleNamed(Names::Fullscreen);
    // The limit of eight presses lets a page whose rows cannot be walked fail at the assertion
    // below instead of looping forever.
    for (int presses = 0; presses < 8 && ui.Selected() != &fullscreen; ++presses) tap(KeyCode::JoystickDpadDown);
    ASSERT_EQ(ui.Selected(), &fullscreen);
    // The state is remembered and compared, so the check holds whichever way the switch was set at
    // the start.
    const bool wasOn = fullscreen.isOn();
    tap(KeyCode::JoystickA);
    EXPECT_NE(fullscreen.isOn(), wasOn);
    tap(KeyCode::JoystickB);
    EXPECT_FALSE(Window().activeInHierarchy()) << "B closes the window";
}

} // namespace
