// A widget put on an edge of another: hidden while the interface settles, then on the edge,
// and on it again after the window changes size.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "game/frontend/UIPositionRelativeTo.h"
#include "game/prefabs/HudLayout.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// Puts a badge beside a button through UIPositionRelativeTo and measures on screen where the
// badge's pivot ends up. Build lays out the button, the badge and its placer. The tests then step
// the engine through the settling frames and one more, the frame in which the badge is placed and
// shown. Layout and measurement both depend on the screen size that Application holds statically,
// so it is reset before and after each test.
constexpr double Frame = 1.0 / 60.0;

struct EdgeCase {
    UIRelativeDirection position;
    float x, y; // where the badge's pivot lands at 1280x720
};

class UIPositionRelativeToTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* button = nullptr;
    GameObject* badge = nullptr;
    UIPositionRelativeTo* placer = nullptr;

    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }

    // A 72-pixel button 20 pixels in from the top right corner, and a badge to put on it
    // that starts at the top left.
    void Build(UIRelativeDirection position) {
        // Adds a new HUD to the active scene and points button, badge and placer at it. Calling it
        // again does not remove the HUD built before.
        Scene& scene = engine.ActiveScene();
        GameObject* hud = scene.CreateGameObject("HUD");
        button = scene.CreateGameObject("Button", hud);
        // The offset counts from the top right corner with y growing downward, so -20 moves the
        // button inward. At 1280 wide it spans x 1188 to 1260 and y 20 to 92.
        Prefabs::Place(button, Prefabs::HudPlaces::TopRight, {72, 72}, {-20, 20});
        GameObject* panel = scene.CreateGameObject("Panel", hud);
        // With the parent's origin at (100, 50), positions within the panel differ from positions
        // on the screen. A placer that mixed up the two would miss by that offset.
        Prefabs::Place(panel, {0, 0}, {400, 300}, {100, 50}); // the badge's parent, away from the corner
        badge = scene.CreateGameObject("Badge", panel);
        badge->AddComponent<Image>();
        Prefabs::Place(badge, {0, 0}, {40, 20});
        placer = badge->AddComponent<UIPositionRelativeTo>();
        placer->relativeTo = Handle<GameObject>(button);
        placer->position = position;
    }
    UiPoint Pivot() const {
        // Turns the pivot's fraction of the rect into a screen point: a rect at x 100 that is 40
        // wide, with a pivot of 0.5, gives 120.
        const ScreenRect rect = ScreenRectOf(*badge, Application::ScreenWidth(), Application::ScreenHeight());
        const RectLayout* layout = badge->GetComponent<RectLayout>();
        return {rect.x + rect.width * layout->pivot.x, rect.y + rect.height * layout->pivot.y};
    }
    bool ImageShown() const { return badge->GetComponent<Image>()->enabled(); }
};

TEST_F(UIPositionRelativeToTest, WaitsTwoFramesHiddenThenSitsOnTheChosenEdge) {
    // The points are the middles of the button's sides: x is 1188, 1260 or the centre 1224, and y
    // is 20, 92 or the centre 56.
    const EdgeCase cases[] = {
        {UIRelativeDirection::Left, 1188, 56},
        {UIRelativeDirection::Right, 1260, 56},
        {UIRelativeDirection::Up, 1224, 20},
        {UIRelativeDirection::Down, 1224, 92},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        // Resets only the Application. The engine member lives on, so each case builds its HUD
        // into the same scene.
        TearDown();
        SetUp();
        Build(c.position);
        const UiPoint before = Pivot();
        // Through the settling frames the badge must be hidden and also unmoved. The step after
        // the loop is the one that places it.
        for (int frame = 1; frame <= UIPositionRelativeTo::SettleFrames; ++frame) {
            engine.Step(Frame);
            EXPECT_FALSE(ImageShown()) << "frame " << frame;
            EXPECT_FALSE(placer->IsPlaced());
            EXPECT_FLOAT_EQ(Pivot().x, before.x);
        }
        engine.Step(Frame);
        EXPECT_TRUE(ImageShown());
        EXPECT_NEAR(Pivot().x, c.x, 0.01f);
        EXPECT_NEAR(Pivot().y, c.y, 0.01f);
        const ScreenRect rect = ScreenRectOf(*badge, Application::ScreenWidth(), Application::ScreenHeight());
        EXPECT_FLOAT_EQ(rect.width, 40) << "it moves and keeps its size";
    }
}

TEST_F(UIPositionRelativeToTest, StaysOnTheEdgeWhenTheScreenChangesSize) {
    Build(UIRelativeDirection::Down);
    // The <= makes this SettleFrames + 1 steps, so the badge is already on the edge when the
    // screen changes size.
    for (int frame = 0; frame <= UIPositionRelativeTo::SettleFrames; ++frame) engine.Step(Frame);
    Application::SetScreenSize(800, 600);
    // One frame must be enough here: the settling wait is not repeated after a resize.
    engine.Step(Frame);
    // The target is measured anew from the button, which moves with the corner it is anchored to.
    const ScreenRect target = ScreenRectOf(*button, 800, 600);
    EXPECT_NEAR(Pivot().x, target.x + target.width / 2, 0.01f);
    EXPECT_NEAR(Pivot().y, target.y + target.height, 0.01f);
}

TEST_F(UIPositionRelativeToTest, WithoutAReferenceItSaysSoAndShowsWhereItIs) {
    Build(UIRelativeDirection::Left);
    // Cleared before the first step, so the placer never runs with the button as its reference.
    placer->relativeTo = {};
    const UiPoint before = Pivot();
    LogCapture log;
    for (int frame = 0; frame <= UIPositionRelativeTo::SettleFrames; ++frame) engine.Step(Frame);
    EXPECT_TRUE(log.Contains("\"Badge\" has nothing to be placed beside"));
    // A missing reference must not leave the badge hidden for good: after the same wait it appears
    // at its old position.
    EXPECT_TRUE(ImageShown());
    EXPECT_FLOAT_EQ(Pivot().x, before.x);
}

} // namespace
