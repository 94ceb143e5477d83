#include "engine/ui/UiGatherer.h"

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng;

namespace {

class UiGathererTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.surfaceWidth = 640;
        frame.surfaceHeight = 360;
    }

    GameObject* CanvasObject(const char* name, int order, GameObject* parent = nullptr) {
        GameObject* object = engine.ActiveScene().CreateGameObject(name, parent);
        object->AddComponent<Canvas>()->sortingOrder = order;
        return object;
    }
    Image* Panel(const char* name, GameObject* parent, Color color = Color::White()) {
        Image* image = engine.ActiveScene().CreateGameObject(name, parent)->AddComponent<Image>();
        image->color = color;
        return image;
    }
    Text* Label(const char* name, GameObject* parent, std::string text) {
        Text* label = engine.ActiveScene().CreateGameObject(name, parent)->AddComponent<Text>();
        label->text = std::move(text);
        return label;
    }

    // What was drawn, by the red channel of each image and the string of each text.
    std::vector<std::string> Drawn() {
        frame.ui.clear();
        gatherer.GatherUi(engine, frame);
        std::vector<std::string> out;
        for (const UiDraw& draw : frame.ui) {
            out.push_back(draw.kind == UiDrawKind::Text ? *draw.text : std::to_string(static_cast<int>(draw.color.r * 10)));
        }
        return out;
    }

    Engine engine;
    RenderFrame frame;
    UiGatherer gatherer;
};

using Order = std::vector<std::string>;

} // namespace

TEST_F(UiGathererTest, CanvasesDrawInSortingOrderAndNestedOnesByTheirOwn) {
    GameObject* top = CanvasObject("Top", 5);
    GameObject* bottom = CanvasObject("Bottom", 1);
    Panel("TopPanel", top, {0.5f, 0, 0, 1});
    Panel("BottomPanel", bottom, {0.1f, 0, 0, 1});
    GameObject* window = CanvasObject("Window", 10, bottom); // over Top, though inside Bottom
    Panel("WindowPanel", window, {0.9f, 0, 0, 1});
    Panel("AfterWindow", bottom, {0.2f, 0, 0, 1});
    EXPECT_EQ(Drawn(), (Order{"1", "2", "5", "9"}));

    window->GetComponent<Canvas>()->sortingOrder = 3;
    EXPECT_EQ(Drawn(), (Order{"1", "2", "9", "5"}));

    // Disabling a canvas hides what is on it, its nested canvases too.
    bottom->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Drawn(), (Order{"5"}));
    bottom->GetComponent<Canvas>()->SetEnabled(true);
    window->SetActive(false);
    EXPECT_EQ(Drawn(), (Order{"1", "2", "5"}));
}

// The walk starts from the canvases that are switched on, kept in the order they were
// made: one switched off and on again, or shown again with its parent, keeps its place
// among canvases of the same order, and one destroyed is gone.
TEST_F(UiGathererTest, EqualCanvasesKeepTheOrderTheyWereMadeInAsTheyComeAndGo) {
    GameObject* first = CanvasObject("First", 0);
    GameObject* holder = engine.ActiveScene().CreateGameObject("Holder");
    GameObject* second = CanvasObject("Second", 0, nullptr);
    second->SetParent(holder);
    GameObject* third = CanvasObject("Third", 0);
    Panel("A", first, {0.1f, 0, 0, 1});
    Panel("B", second, {0.2f, 0, 0, 1});
    Panel("C", third, {0.3f, 0, 0, 1});
    EXPECT_EQ(Drawn(), (Order{"1", "2", "3"}));
    first->GetComponent<Canvas>()->SetEnabled(false);
    holder->SetActive(false);
    EXPECT_EQ(Drawn(), (Order{"3"}));
    holder->SetActive(true);
    first->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(Drawn(), (Order{"1", "2", "3"}));
    Destroy(third);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Drawn(), (Order{"1", "2"}));
}

TEST_F(UiGathererTest, OnlyShownWidgetsDrawAndALabelsTextGoesOverItsBackdrop) {
    GameObject* hud = CanvasObject("HUD", 0);
    Text* feedback = Label("Feedback", hud, "Found a bag");
    Panel("Backdrop", &feedback->gameObject(), {0.3f, 0, 0, 0.5f});
    Panel("Hidden", hud, {0.4f, 0, 0, 1})->gameObject().SetActive(false);
    Panel("Off", hud, {0.6f, 0, 0, 1})->SetEnabled(false);
    Panel("Clear", hud, {0.7f, 0, 0, 0});
    Label("Empty", hud, "");
    Label("Disabled", hud, "never")->SetEnabled(false);
    EXPECT_EQ(Drawn(), (Order{"3", "Found a bag"}));

    engine.ActiveScene().CreateGameObject("NotOnACanvas")->AddComponent<Image>();
    EXPECT_EQ(Drawn(), (Order{"3", "Found a bag"}));
}

TEST_F(UiGathererTest, WidgetsBecomeQuadsCrossesAndTextInTheirRects) {
    GameObject* hud = CanvasObject("HUD", 0);
    Image* bar = Panel("Bar", hud);
    bar->fillAmount = 0.25f;
    bar->gameObject().AddComponent<RectLayout>()->Place({0, 0}, {400, 20}, {0, 0});
    Image* crosshair = Panel("Crosshair", hud);
    crosshair->sprite = "crosshair";
    crosshair->gameObject().AddComponent<RectLayout>()->Place({0.5f, 0.5f}, {32, 32});
    Text* counter = Label("Counter", hud, "Bags 0/8");
    counter->fontSize = 30;
    counter->align = UiTextAlign::Left;

    Drawn();
    ASSERT_EQ(frame.ui.size(), 3u);
    const UiDraw& quad = frame.ui[0];
    EXPECT_EQ(quad.kind, UiDrawKind::Quad);
    // Half the reference height: sizes halve; the fill keeps the left quarter.
    EXPECT_FLOAT_EQ(quad.x, 0);
    EXPECT_FLOAT_EQ(quad.width, 50);
    EXPECT_FLOAT_EQ(quad.height, 10);
    const UiDraw& cross = frame.ui[1];
    EXPECT_EQ(cross.kind, UiDrawKind::Cross);
    EXPECT_FLOAT_EQ(cross.x + cross.width / 2, 320);
    EXPECT_FLOAT_EQ(cross.y + cross.height / 2, 180);
    const UiDraw& text = frame.ui[2];
    EXPECT_EQ(text.kind, UiDrawKind::Text);
    EXPECT_EQ(text.text, &counter->text) << "the widget's own string, not a copy";
    EXPECT_FLOAT_EQ(text.fontSize, 15);
    EXPECT_EQ(text.align, UiTextAlign::Left);
    EXPECT_FLOAT_EQ(text.width, 640) << "no layout: the whole canvas";

    bar->fillAmount = 0;
    Drawn();
    EXPECT_EQ(frame.ui.front().kind, UiDrawKind::Cross) << "an empty bar draws nothing";
}

// The frame says where each line of a text goes, measured with the font the renderer
// draws with: a long HUD line wraps inside its rect, and shrinks when two lines do not fit.
TEST_F(UiGathererTest, ATextIsLaidOutInItsRectAtTheSizeItIsShown) {
    GameObject* hud = CanvasObject("HUD", 0);
    const std::string said = "A page was hidden in the suitcase. It is in your journal now.";
    Text* feedback = Label("Feedback", hud, said);
    feedback->gameObject().AddComponent<RectLayout>()->Place({0.5f, 1}, {400, 60}, {0, -100});
    Text* title = Label("Title", hud, "Nightglass");
    title->fontSize = 72;
    Drawn();
    ASSERT_EQ(frame.ui.size(), 2u);
    const UiDraw& line = frame.ui[0];
    // Half the reference height: a 200 by 30 pixel box, the text at most 12 pixels.
    EXPECT_LE(line.fontSize, 12);
    EXPECT_GE(line.fontSize, 6) << "not below its smallest size";
    ASSERT_GE(line.lineCount, 2u) << "wrapped";
    EXPECT_LE(line.fontSize * static_cast<float>(line.lineCount), line.height + 0.5f) << "the block fits down the box";
    std::string rejoined;
    for (uint32_t i = 0; i < line.lineCount; ++i) {
        const UiTextLine& part = frame.textLines[line.firstLine + i];
        EXPECT_LE(part.width, line.width + 0.5f);
        EXPECT_GE(part.x, line.x - 0.5f);
        EXPECT_GT(part.baseline, line.y);
        EXPECT_LT(part.baseline, line.y + line.height);
        rejoined += (i ? " " : "") + said.substr(part.begin, part.length);
    }
    EXPECT_EQ(rejoined, said) << "broken between words only";
    const UiDraw& big = frame.ui[1];
    EXPECT_EQ(big.fontSize, 36) << "a short title keeps its size";
    EXPECT_EQ(big.lineCount, 1u);

    feedback->color.a = 0;
    Drawn();
    EXPECT_EQ(frame.ui.size(), 1u) << "a clear text draws nothing";
}

// A font file that is not there: the text is measured with the default font, or, on a
// machine without even that, with fixed widths (half the size each), so lines still break
// the same way every run.
TEST(UiGathererFontTest, WithoutItsFontTextsAreMeasuredWithTheDefaultOne) {
    Engine engine;
    RenderFrame frame;
    frame.surfaceWidth = 1280;
    frame.surfaceHeight = 720;
    UiGatherer gatherer("/no/such/font.ttf");
    GameObject* hud = engine.ActiveScene().CreateGameObject("HUD");
    hud->AddComponent<Canvas>();
    Text* text = engine.ActiveScene().CreateGameObject("Line", hud)->AddComponent<Text>();
    text->text = "Find the exit and escape";
    text->fontSize = 20;
    text->gameObject().AddComponent<RectLayout>()->Place({0.5f, 0.5f}, {130, 100});
    gatherer.GatherUi(engine, frame);
    ASSERT_EQ(frame.ui.size(), 1u);
    ASSERT_EQ(frame.ui[0].lineCount, 2u);
    EXPECT_EQ(frame.textLines[0].length, std::string("Find the exit").size());
    EXPECT_FLOAT_EQ(frame.textLines[0].width, Font::Load(DefaultFontPath).Measure("Find the exit", 20));
}

TEST_F(UiGathererTest, GatheringASteadyHudAllocatesNothing) {
    for (int i = 0; i < 3; ++i) {
        GameObject* canvas = CanvasObject("Canvas", i);
        Panel("Panel", canvas);
        GameObject* window = CanvasObject("Window", 10 - i, canvas);
        Label("Label", window, "Resume");
    }
    gatherer.GatherUi(engine, frame);
    frame.ui.clear();
    test::AllocationCounter allocations;
    gatherer.GatherUi(engine, frame);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_FALSE(frame.ui.empty());
}
