// Setting text inside a box: where lines break, how far best fit shrinks, where the block
// sits; and the font the layout measures with.

#include "engine/render/TextLayout.h"

#include "AllocationCounter.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng;

namespace {

// Fixed metrics: every character is half the pixel size wide, the ascent 0.8 of it, so
// the expected breaks can be worked out by hand.
const Font& Fixed() {
    static const Font font({}, "fixed metrics");
    return font;
}

struct Laid {
    int size = 0;
    std::vector<std::string> lines;
    std::vector<UiTextLine> placed;
};

Laid LayOut(std::string_view text, TextBox box, TextStyle style) {
    Laid laid;
    laid.size = LayOutText(Fixed(), text, box, style, laid.placed);
    for (const UiTextLine& line : laid.placed) laid.lines.emplace_back(text.substr(line.begin, line.length));
    return laid;
}

TextStyle Style(float size, bool wrap = true, bool bestFit = true, float minSize = 10) {
    TextStyle style;
    style.fontSize = size;
    style.minFontSize = minSize;
    style.wrap = wrap;
    style.bestFit = bestFit;
    return style;
}

using Lines = std::vector<std::string>;

struct LayoutCase {
    const char* what;
    const char* text;
    TextBox box;
    TextStyle style;
    int size;
    Lines lines;
};

TEST(TextLayoutTest, LinesBreakAtSpacesAndShrinkOnlyAsFarAsNeeded) {
    const LayoutCase cases[] = {
        {"fits as it is", "Find the exit", {0, 0, 200, 40}, Style(20), 20, {"Find the exit"}},
        {"wraps between words; the spaces at the break are not shown", "Find the exit  and escape", {0, 0, 130, 100}, Style(20), 20,
         {"Find the exit", "and escape"}},
        {"spaces inside a line stay", "Bags  3/8", {0, 0, 200, 40}, Style(20), 20, {"Bags  3/8"}},
        {"line breaks always break, an empty line included", "Location:\n\nMode: Standard", {0, 0, 400, 200}, Style(20), 20,
         {"Location:", "", "Mode: Standard"}},
        // At 20 two lines need 40 pixels; at 16 "Find the exit and" is still too wide for
        // one line; at 15 it fits, and two lines fill the 30 pixels exactly.
        {"too tall wrapped: the largest size that fits", "Find the exit and escape", {0, 0, 130, 30}, Style(20), 15,
         {"Find the exit and", "escape"}},
        {"without wrapping, a line shrinks to the width", "Find the exit and escape", {0, 0, 130, 100}, Style(20, false), 10,
         {"Find the exit and escape"}},
        {"never below the smallest size: words are then cut", "Unbreakable", {0, 0, 40, 100}, Style(20, true, true, 10), 10,
         {"Unbreaka", "ble"}},
        {"without best fit a long word is cut at its size", "Supercalifragilistic", {0, 0, 100, 100}, Style(20, true, false), 20,
         {"Supercalif", "ragilistic"}},
        {"a box without width or height bounds nothing", "Find the exit and escape", {0, 0, 0, 0}, Style(20), 20,
         {"Find the exit and escape"}},
        {"a size below the smallest stays as given", "Tiny", {0, 0, 200, 40}, Style(8, true, true, 12), 8, {"Tiny"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Laid laid = LayOut(c.text, c.box, c.style);
        EXPECT_EQ(laid.size, c.size);
        EXPECT_EQ(laid.lines, c.lines);
        for (const UiTextLine& line : laid.placed) {
            if (c.box.width > 0) {
                EXPECT_LE(line.width, c.box.width + 0.5f) << "every line inside the box";
            }
        }
    }
}

TEST(TextLayoutTest, TheBlockSitsAcrossAndDownTheBoxAsAligned) {
    // Two lines of 20 pixels, 10 characters wide and 6 (100 and 60 pixels), in a box at
    // (10, 100) of 200 by 100.
    struct Case {
        UiTextAlign across;
        UiTextVerticalAlign down;
        float firstX, secondX, firstBaseline;
    };
    const Case cases[] = {
        {UiTextAlign::Left, UiTextVerticalAlign::Top, 10, 10, 100 + 16},
        {UiTextAlign::Centre, UiTextVerticalAlign::Middle, 60, 80, 130 + 16},
        {UiTextAlign::Right, UiTextVerticalAlign::Bottom, 110, 150, 160 + 16},
    };
    for (const Case& c : cases) {
        TextStyle style = Style(20);
        style.align = c.across;
        style.verticalAlign = c.down;
        const Laid laid = LayOut("Find these\nwords!", {10, 100, 200, 100}, style);
        ASSERT_EQ(laid.placed.size(), 2u);
        EXPECT_FLOAT_EQ(laid.placed[0].x, c.firstX);
        EXPECT_FLOAT_EQ(laid.placed[1].x, c.secondX);
        EXPECT_FLOAT_EQ(laid.placed[0].baseline, c.firstBaseline);
        EXPECT_FLOAT_EQ(laid.placed[1].baseline - laid.placed[0].baseline, 20) << "one line height apart";
    }
    TextStyle spaced = Style(20);
    spaced.lineSpacing = 1.5f;
    const Laid wide = LayOut("a\nb", {0, 0, 200, 200}, spaced);
    EXPECT_FLOAT_EQ(wide.placed[1].baseline - wide.placed[0].baseline, 30);
}

TEST(TextLayoutTest, LinesAppendToThoseGivenAndASteadyLayoutAllocatesNothing) {
    std::vector<UiTextLine> lines;
    LayOutText(Fixed(), "First", {0, 0, 200, 40}, Style(20), lines);
    LayOutText(Fixed(), "Find the exit and escape", {0, 0, 130, 30}, Style(20), lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].length, 5u);
    EXPECT_EQ(lines[1].begin, 0u) << "offsets into its own text";
    const Font& shipped = Font::Load(DefaultFontPath);
    const auto steady = [&] {
        lines.clear();
        LayOutText(Fixed(), "First", {0, 0, 200, 40}, Style(20), lines);
        LayOutText(shipped, "Find the exit and escape", {0, 0, 130, 30}, Style(20), lines);
    };
    steady();
    test::AllocationCounter allocations;
    steady();
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST(FontTest, TheShippedFontMeasuresItsOwnWidthsWithKerning) {
    const Font& font = Font::Load(DefaultFontPath);
    if (!font.HasOutlines()) GTEST_SKIP() << "no font at " << DefaultFontPath;
    EXPECT_EQ(&Font::Load(DefaultFontPath), &font) << "read once, shared";
    EXPECT_GT(font.Advance('W', 40), font.Advance('i', 40)) << "a proportional font";
    EXPECT_FLOAT_EQ(font.Advance('W', 40), 2 * font.Advance('W', 20));
    EXPECT_LT(font.Measure("AV", 40), font.Advance('A', 40) + font.Advance('V', 40)) << "kerned";
    EXPECT_GT(font.Ascent(40), 20);
    EXPECT_LT(font.Ascent(40), 40);
    GlyphImage glyph;
    ASSERT_TRUE(font.Rasterise('H', 100, glyph));
    EXPECT_GT(glyph.height, 60) << "a capital at its own size";
    EXPECT_LT(glyph.top, 0) << "above the baseline";
    EXPECT_FALSE(font.Rasterise(' ', 100, glyph)) << "nothing to draw";
}

TEST(FontTest, AFileThatIsNoFontIsReportedAndMeasuredWithFixedWidths) {
    LogCapture log;
    const Font& missing = Font::Load("/no/such/font.ttf");
    const Font garbage(std::vector<unsigned char>(4096, 0x5A), "garbage.ttf");
    // A table directory pointing past the file's end.
    std::vector<unsigned char> lying = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 'h', 'e', 'a', 'd', 0, 0, 0, 0, 0x7F, 0, 0, 0, 0, 0, 0x10, 0};
    const Font truncated(lying, "truncated.ttf");
    for (const Font* font : {&missing, &garbage, &truncated}) {
        EXPECT_FALSE(font->HasOutlines());
        EXPECT_FLOAT_EQ(font->Measure("abcd", 20), 40);
    }
    EXPECT_TRUE(log.Contains("/no/such/font.ttf")) << log.Text();
    EXPECT_TRUE(log.Contains("garbage.ttf is not a TrueType font")) << log.Text();
    EXPECT_TRUE(log.Contains("truncated.ttf is not a TrueType font")) << log.Text();
}

TEST(FontTest, Utf8IsReadCharacterByCharacterAndBrokenBytesCannotStallIt) {
    struct Case {
        std::string text;
        std::vector<char32_t> read;
    };
    const Case cases[] = {
        {"Ab", {'A', 'b'}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},          // "été"
        {"\xE2\x80\x94", {0x2014}},                         // an em dash
        {"\xF0\x9F\x91\x81", {0x1F441}},                    // an eye
        {"\xC3", {0xFFFD}},                                 // cut short
        {"\x80x", {0xFFFD, 'x'}},                           // a stray continuation
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},                     // overlong
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},         // a surrogate
        {"\xFF\xFE", {0xFFFD, 0xFFFD}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> read;
        for (size_t at = 0; at < c.text.size();) read.push_back(NextCodepoint(c.text, at));
        EXPECT_EQ(read, c.read) << c.text;
    }
}

} // namespace
