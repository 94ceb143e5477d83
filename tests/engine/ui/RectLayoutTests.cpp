/*
 * These tests check how a layout box, its parent's rectangle and a scale become a rectangle in
 * screen pixels. The first two call LayoutRect directly with hand-worked results; the last builds
 * a small tree of game objects and asks ScreenRectOf, which has to resolve the chain of parents
 * and derive the scale from the window. In the numbers, y grows downwards, and sizes and offsets
 * are multiplied by the scale while anchors are fractions of the parent.
 */
#include "engine/ui/RectLayout.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace ng;

namespace ng {
// Found by argument lookup when a rect is printed in a failure message.
std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
} // namespace ng

namespace {

// Compares within a thousandth of a pixel, because thirds and scaled sizes need not come out
// exact. The label names the case, since all cases fail on the same lines.
void ExpectNear(const ScreenRect& actual, const ScreenRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << ": " << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << ": " << actual;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what << ": " << actual;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what << ": " << actual;
}

// Pins the box to one anchor point. The pivot goes with the anchor: {1, 0} with size 72 and offset
// {-20, 20} has its right edge 20 inside the screen, at x = 1280 - 72 - 20 = 1188.
LayoutBox Box(UiPoint anchor, UiPoint size, UiPoint offset = {0, 0}) {
    LayoutBox layout;
    layout.Place(anchor, size, offset);
    return layout;
}

// The margin is taken from all four sides, so 40 on a 1280x720 parent leaves 1200x640 at {40, 40}.
LayoutBox Stretched(float margin) {
    LayoutBox layout;
    layout.Stretch(margin);
    return layout;
}

} // namespace

TEST(RectLayoutTest, WidgetsLandWhereTheirAnchorsPivotAndOffsetsSay) {
    const ScreenRect screen{0, 0, 1280, 720};
    LayoutBox leftPivotTop = Box({0.5f, 0}, {200, 40});
    // Set after Place, which would otherwise decide the pivot. With the left edge on the anchor, x
    // is 640; a centred pivot would give 540.
    leftPivotTop.pivot = {0, 0};
    LayoutBox spanOneThird;
    spanOneThird.anchorMin = {0, 0};
    spanOneThird.anchorMax = {1.0f / 3, 1};
    // Between separate anchors, size is added to the span instead of replacing it: the height is
    // 720 - 20 = 700. The missing 20 is split evenly above and below, hence y = 10, while x = 10
    // comes from the offset.
    spanOneThird.size = {0, -20};
    spanOneThird.offset = {10, 0};

    struct Case {
        const char* name;
        ScreenRect parent;
        LayoutBox layout;
        float scale;
        ScreenRect expected;
    };
    // For the parent at {100, 50}, x is 100 + 200 - 20 - 5 = 275 and y is 50 + 100 - 10 - 5 = 135.
    // At scale 0.5 the 72 box becomes 36 and its offset 10, so x is 640 - 10 - 36 = 594.
    const Case cases[] = {
        {"top centre, moved down", screen, Box({0.5f, 0}, {400, 50}, {0, 20}), 1, {440, 20, 400, 50}},
        {"top right, moved in", screen, Box({1, 0}, {72, 72}, {-20, 20}), 1, {1280 - 92, 20, 72, 72}},
        {"bottom right, moved in", screen, Box({1, 1}, {110, 110}, {-30, -30}), 1, {1140, 580, 110, 110}},
        {"centre", screen, Box({0.5f, 0.5f}, {32, 32}), 1, {624, 344, 32, 32}},
        {"a pivot apart from the anchor", screen, leftPivotTop, 1, {640, 0, 200, 40}},
        {"stretched over the parent", screen, LayoutBox{}, 1, screen},
        {"stretched less a margin", screen, Stretched(40), 1, {40, 40, 1200, 640}},
        {"stretched over part of the parent", screen, spanOneThird, 1, {10, 10, 1280.0f / 3, 700}},
        {"inside a parent that is not at the origin", {100, 50, 200, 100}, Box({1, 1}, {20, 10}, {-5, -5}), 1, {275, 135, 20, 10}},
        {"sizes and offsets scale, anchors follow the parent", {0, 0, 640, 360}, Box({1, 0}, {72, 72}, {-20, 20}), 0.5f,
         {640 - 10 - 36, 10, 36, 36}},
        {"a margin scales too", {0, 0, 2560, 1440}, Stretched(40), 2, {80, 80, 2400, 1280}},
    };
    for (const Case& c : cases) ExpectNear(LayoutRect(c.parent, &c.layout, c.scale), c.expected, c.name);
}

TEST(RectLayoutTest, AWidgetWithoutALayoutFillsItsParent) {
    const ScreenRect parent{12, 34, 56, 78};
    // The scale of 3 must have no effect, as there is no size or offset to multiply, and the
    // parent comes back exactly.
    EXPECT_EQ(LayoutRect(parent, nullptr, 3), parent);
}

TEST(RectLayoutTest, NestedWidgetsFollowTheirChainOfParentsAndTheWindowHeight) {
    Engine engine;
    Scene& scene = engine.ActiveScene();
    GameObject* root = scene.CreateGameObject("HUD");
    GameObject* panel = scene.CreateGameObject("Panel", root);
    panel->AddComponent<RectLayout>()->Place({1, 1}, {200, 100}, {-20, -20});
    GameObject* plain = scene.CreateGameObject("Plain", panel); // no layout: the panel's rect
    // Placed from the panel's corner through the plain object: 1060 + 10 = 1070 across and 600 +
    // 10 = 610 down.
    GameObject* badge = scene.CreateGameObject("Badge", plain);
    badge->AddComponent<RectLayout>()->Place({0, 0}, {40, 20}, {10, 10});

    struct Case {
        int width, height;
        ScreenRect panel, badge;
    };
    // 1280x720 is the reference; the scale follows the height, so a wider window only moves
    // the right-anchored panel.
    const Case cases[] = {
        {1280, 720, {1060, 600, 200, 100}, {1070, 610, 40, 20}},
        {640, 360, {530, 300, 100, 50}, {535, 305, 20, 10}},
        {1920, 720, {1700, 600, 200, 100}, {1710, 610, 40, 20}},
    };
    // At 640x360 the scale is 360 / 720 = 0.5, so the panel's x is 640 - 100 - 10 = 530. At
    // 1920x720 the scale stays 1 and x is 1920 - 200 - 20 = 1700.
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        ExpectNear(ScreenRectOf(*root, c.width, c.height), {0, 0, float(c.width), float(c.height)}, "root at " + size);
        ExpectNear(ScreenRectOf(*panel, c.width, c.height), c.panel, "panel at " + size);
        ExpectNear(ScreenRectOf(*plain, c.width, c.height), c.panel, "unlaid child at " + size);
        ExpectNear(ScreenRectOf(*badge, c.width, c.height), c.badge, "badge at " + size);
    }
}
