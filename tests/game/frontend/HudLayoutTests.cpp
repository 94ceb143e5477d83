// Where the HUD's widgets end up on a reference screen: each in its corner or band, the
// windows over the whole screen with their rows stacked in the middle; and the desktop's
// keys for its buttons.

#include "FlowTestScene.h"

#include "engine/messaging/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "game/core/MessageIds.h"
#include "game/prefabs/EyePrefabs.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/ObjectivePrefabs.h"

#include <string>

using namespace ng;

namespace {

constexpr int Width = 1280, Height = 720;

class HudLayoutTest : public test::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        Load([](Scene& level) {
            GameObject* root = Prefabs::Hud(level);
            Prefabs::AddEyeHud(root);
            Prefabs::AddSprint(root);
        });
    }
    ScreenRect RectOf(std::string_view name) {
        GameObject* widget = Prefabs::FindInHud(scene(), name);
        EXPECT_NE(widget, nullptr) << name;
        return widget ? ScreenRectOf(*widget, Width, Height) : ScreenRect{};
    }
};

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

TEST_F(HudLayoutTest, EachWidgetSitsInItsPartOfTheScreen) {
    // Screen regions in pixels of a 1280x720 screen.
    const ScreenRect topCentre{320, 0, 640, 180}, lowerCentre{160, 480, 960, 240}, middle{560, 280, 160, 160};
    const ScreenRect topRight{1000, 0, 280, 160}, lowerRight{960, 300, 320, 420};
    struct Case {
        const char* widget;
        ScreenRect region;
    };
    const Case cases[] = {
        {"BagsStatus", topCentre},   {"ChaseWarning", topCentre}, {"Feedback", lowerCentre},    {"MonsterVoice", lowerCentre},
        {"Crosshair", middle},       {"PauseButton", topRight},   {"CancelVisionButton", topRight}, {"EyeButton", lowerRight},
        {"EyesCount", lowerRight},   {"MeatButton", lowerRight},  {"SprintButton", lowerRight}, {"SprintCounter", lowerRight},
    };
    for (const Case& c : cases) {
        const ScreenRect rect = RectOf(c.widget);
        EXPECT_GT(rect.width * rect.height, 0) << c.widget;
        EXPECT_TRUE(Inside(rect, c.region)) << c.widget << " at " << rect.x << ", " << rect.y << " size " << rect.width << "x"
                                            << rect.height;
    }
    EXPECT_FALSE(Overlap(RectOf("Feedback"), RectOf("MonsterVoice")));
    EXPECT_FALSE(Overlap(RectOf("EyeButton"), RectOf("SprintButton")));
    EXPECT_FALSE(Overlap(RectOf("EyeButton"), RectOf("MeatButton")));
    EXPECT_FALSE(Overlap(RectOf("PauseButton"), RectOf("CancelVisionButton")));
}

TEST_F(HudLayoutTest, WindowsCoverTheScreenWithTheirRowsStackedInTheMiddle) {
    const ScreenRect screen{0, 0, Width, Height};
    const ScreenRect middleBand{0, Height / 4.0f, Width, Height / 2.0f};
    for (const char* window : {"PauseMenu", "ReviveWindow", "MoreEyesWindow", "VideoPanel", "SprintOffer"}) {
        const ScreenRect rect = RectOf(window);
        EXPECT_EQ(rect, screen) << window;
        GameObject* object = Prefabs::FindInHud(scene(), window);
        ASSERT_NE(object, nullptr);
        float previousBottom = 0;
        for (GameObject* row : object->Children()) {
            const ScreenRect at = ScreenRectOf(*row, Width, Height);
            const std::string what = std::string(window) + "/" + row->name();
            // On their own on purpose: giving up stands low, apart from the offer; the
            // offline notice stands at the top.
            if (row->name() == "ReviveCancelButton" || row->name() == "CheckYourConnection") {
                EXPECT_TRUE(Inside(at, screen)) << what;
                continue;
            }
            EXPECT_FLOAT_EQ(at.x + at.width / 2, Width / 2.0f) << what;
            EXPECT_TRUE(Inside(at, middleBand)) << what << " at y " << at.y;
            EXPECT_GE(at.y, previousBottom) << what << " overlaps the row above";
            previousBottom = at.y + at.height;
        }
    }
}

// A second click never confirms what the first one asked about: the confirmation of
// leaving the run brings Stay up where "Quit to menu" was, and giving up stands well away
// from the video button.
TEST_F(HudLayoutTest, ASecondClickLandsOnTheHarmlessChoice) {
    using namespace Prefabs::HudNames;
    EXPECT_EQ(RectOf(StayInRunButton), RectOf(QuitToMenuButton));
    EXPECT_FALSE(Overlap(RectOf(LeaveRunButton), RectOf(QuitToMenuButton)));
    EXPECT_FALSE(Overlap(RectOf(LeaveRunButton), RectOf(ResumeButton)));
    const ScreenRect giveUp = RectOf(ReviveCancelButton), watch = RectOf(ReviveWatchButton);
    EXPECT_FALSE(Overlap(giveUp, watch));
    EXPECT_GE(giveUp.y - (watch.y + watch.height), 100) << "a slip off the video button never gives up";
}

// The desktop's keys press the HUD's own buttons, so every rule of the button still holds.
TEST_F(HudLayoutTest, ShiftAndQPressTheSprintAndEyeButtonsOnlyWhileTheyAreInteractable) {
    ScriptedInput& keys = *input;
    Messenger::Post(MessageIds::EyePickedUp); // a first run shows the eye button with its first eye
    struct Case {
        const char* button;
        KeyCode key;
    };
    for (const Case& c : {Case{"SprintButton", KeyCode::LeftShift}, Case{"EyeButton", KeyCode::Q}}) {
        SCOPED_TRACE(c.button);
        Button* button = Prefabs::FindInHud(scene(), c.button)->GetComponent<Button>();
        int clicks = 0;
        button->RemoveAllListeners();
        button->AddListener([&clicks] { ++clicks; });
        keys.Tap(c.key);
        Step();
        Step();
        EXPECT_EQ(clicks, 1);
        button->interactable = false;
        keys.Tap(c.key);
        Step();
        Step();
        EXPECT_EQ(clicks, 1) << "a button that cannot be pressed ignores its key";
    }
}
