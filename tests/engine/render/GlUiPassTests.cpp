// The interface's text drawn for real: glyphs rasterised at the size they are shown and
// kept in an atlas that grows without losing what it holds.

#include "engine/render/gl/GlUiPass.h"

#include "AllocationCounter.h"
#include "GlTestWindow.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ng;

namespace {

constexpr int Width = test::GlTestWindow::Width, Height = test::GlTestWindow::Height;

int Grey(const uint8_t* p) { return (p[0] + p[1] + p[2]) / 3; }

class GlUiPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = test::GlTestWindow::Get();
        if (!window && !test::GlTestWindow::ServerProblem().empty()) FAIL() << test::GlTestWindow::ServerProblem();
        if (!window) GTEST_SKIP() << "no display to open an OpenGL 3.3 context on";
        if (!Font::Load(DefaultFontPath).HasOutlines()) GTEST_SKIP() << "no font at " << DefaultFontPath;
        pass = std::make_unique<gl::GlUiPass>(DefaultFontPath);
        frame.surfaceWidth = Width;
        frame.surfaceHeight = Height;
    }

    // A white text in a box, set as the interface sets it.
    void Add(const std::string& text, TextBox box, float size) {
        texts.push_back(std::make_unique<std::string>(text));
        TextStyle style;
        style.fontSize = size;
        style.bestFit = false;
        UiDraw draw;
        draw.kind = UiDrawKind::Text;
        draw.x = box.x;
        draw.y = box.y;
        draw.width = box.width;
        draw.height = box.height;
        draw.color = Color::White();
        draw.text = texts.back().get();
        draw.firstLine = static_cast<uint32_t>(frame.textLines.size());
        draw.fontSize = static_cast<float>(LayOutText(Font::Load(DefaultFontPath), text, box, style, frame.textLines));
        draw.lineCount = static_cast<uint32_t>(frame.textLines.size()) - draw.firstLine;
        frame.ui.push_back(draw);
    }
    void Draw() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        pass->Draw(frame);
        window->Read();
    }
    // Pixels of the middle row of the box that are neither background nor letter.
    int Blurred(int left, int right, int y) const {
        int count = 0;
        for (int x = left; x < right; ++x) {
            const int grey = Grey(window->At(x, y));
            count += grey > 40 && grey < 215 ? 1 : 0;
        }
        return count;
    }
    int Lit(int left, int right, int y) const {
        int count = 0;
        for (int x = left; x < right; ++x) count += Grey(window->At(x, y)) >= 215 ? 1 : 0;
        return count;
    }

    test::GlTestWindow* window = nullptr;
    std::unique_ptr<gl::GlUiPass> pass;
    RenderFrame frame;
    std::vector<std::unique_ptr<std::string>> texts;
};

TEST_F(GlUiPassTest, AGlyphIsMadeAtTheSizeItIsShownAndKept) {
    // "I" is a plain stem: made at 90 pixels, it steps from black to white at once.
    Add("I", {0, 0, 80, 120}, 90);
    Draw();
    EXPECT_GE(Lit(0, 80, 60), 6) << "a stem a twelfth of the size wide";
    EXPECT_LE(Blurred(0, 80, 60), 2) << "one pixel at most at each edge";
    const size_t kept = pass->GlyphsKept();

    Draw();
    EXPECT_EQ(pass->GlyphsKept(), kept) << "made once";
    frame.textLines.clear();
    frame.ui.clear();
    Add("I", {0, 0, 80, 120}, 45);
    Draw();
    EXPECT_EQ(pass->GlyphsKept(), kept + 1) << "each size has its own glyph";
    EXPECT_LE(Blurred(0, 80, 60), 2);
    EXPECT_LE(Lit(0, 80, 60), 4) << "and it is drawn at that size";
}

TEST_F(GlUiPassTest, AFullAtlasGrowsAndKeepsTheGlyphsOfTheFrame) {
    Add("I", {0, 0, 80, 120}, 90);
    Draw();
    const int stem = Lit(0, 80, 60);
    const int first = pass->AtlasSize();
    // The whole alphabet at many large sizes, beside the window, where only the atlas sees it.
    std::string alphabet;
    for (char c = '!'; c <= '~'; ++c) alphabet += c;
    for (int size = 60; size <= 140; size += 10) Add(alphabet, {float(Width + 10), 0, 0, 0}, float(size));
    Draw();
    EXPECT_GT(pass->AtlasSize(), first) << "grown";
    EXPECT_EQ(Lit(0, 80, 60), stem) << "the stem made before the growth still draws from the right place";
    EXPECT_LE(Blurred(0, 80, 60), 2);

    // Once made, a steady interface costs no allocation on the way to the driver.
    test::AllocationCounter allocations;
    pass->Draw(frame);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
