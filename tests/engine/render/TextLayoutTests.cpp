// Setting text inside a box: where lines break, how far best fit shrinks, where the block
// sits; and the font the layout measures with.

#include "engine/render/TextLayout.h"

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace ng;

namespace {

// Fixed metrics: every character is half the pixel size wide, the ascent 0.8 of it, so
// the expected breaks can be worked out by hand.
const Font& Fixed() {
    // A default-made font has no outlines and uses the fixed metrics. One static instance serves
    // the tests, since layout only reads from it.
    static const Font font;
    return font;
}

// The result of one layout: the size it settled on, the lines as text for easy comparison, and the
// same lines as placed.
struct Laid {
    int size = 0;
    std::vector<std::string> lines;
    std::vector<UiTextLine> placed;
};

// A placed line holds only an offset and a length into the text, so the words are cut out here
// while the text is certainly still there.
Laid LayOut(std::string_view text, TextBox box, TextStyle style) {
    Laid laid;
    laid.size = LayOutText(Fixed(), text, box, style, laid.placed);
    for (const UiTextLine& line : laid.placed) laid.lines.emplace_back(text.substr(line.begin, line.length));
    return laid;
}

// Defaults to wrapping with best fit down to size 10, the setting most cases use. A case that
// differs names only the arguments up to the one it changes.
TextStyle Style(float size, bool wrap = true, bool bestFit = true, float minSize = 10) {
    TextStyle style;
    style.fontSize = size;
    style.minFontSize = minSize;
    style.wrap = wrap;
    style.bestFit = bestFit;
    return style;
}

using Lines = std::vector<std::string>;

// A text, its box and style, followed by the font size and the lines expected from them.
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
            // A width of 0 means no limit, so there is no edge to compare the lines with.
            if (c.box.width > 0) {
                EXPECT_LE(line.width, c.box.width + 0.5f) << "every line inside the box";
            }
        }
    }
}

// Alignment works on two levels: each line is placed across the box by its own width, while the
// block as a whole is placed down it.
TEST(TextLayoutTest, TheBlockSitsAcrossAndDownTheBoxAsAligned) {
    // Two lines of 20 pixels, 10 characters wide and 6 (100 and 60 pixels), in a box at
    // (10, 100) of 200 by 100.
    struct Case {
        UiTextAlign across;
        UiTextVerticalAlign down;
        float firstX, secondX, firstBaseline;
    };
    // Centred, the lines start at 10 + (200 - 100) / 2 = 60 and 10 + (200 - 60) / 2 = 80. The
    // block is 40 high, so in the middle its top is 100 + (100 - 40) / 2 = 130. The baseline lies
    // an ascent of 0.8 x 20 = 16 below the top.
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
    // Spacing multiplies the distance between baselines: 1.5 x 20 = 30.
    spaced.lineSpacing = 1.5f;
    const Laid wide = LayOut("a\nb", {0, 0, 200, 200}, spaced);
    EXPECT_FLOAT_EQ(wide.placed[1].baseline - wide.placed[0].baseline, 30);
}

// The caller owns the vector and the layout only adds to it, so several texts can share one buffer
// that is reused from frame to frame.
TEST(TextLayoutTest, LinesAppendToThoseGivenAndASteadyLayoutAllocatesNothing) {
    std::vector<UiTextLine> lines;
    LayOutText(Fixed(), "First", {0, 0, 200, 40}, Style(20), lines);
    LayOutText(Fixed(), "Find the exit and escape", {0, 0, 130, 30}, Style(20), lines);
    // One line from the first text and two from the second, which shrinks to size 15 as in the
    // table above.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].length, 5u);
    EXPECT_EQ(lines[1].begin, 0u) << "offsets into its own text";
    const Font& shipped = Font::Load(DefaultFontPath);
    const auto steady = [&] {
        // Clearing keeps the vector's capacity, so later runs can append without allocating.
        lines.clear();
        LayOutText(Fixed(), "First", {0, 0, 200, 40}, Style(20), lines);
        LayOutText(shipped, "Find the exit and escape", {0, 0, 130, 30}, Style(20), lines);
    };
    // An unmeasured run first, in which the line buffer and whatever the font sets up on first use
    // may allocate.
    steady();
    test::AllocationCounter allocations;
    steady();
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST(FontTest, TheShippedFontMeasuresItsOwnWidthsWithKerning) {
    const Font& font = Font::Load(DefaultFontPath);
    // Without outlines the font has fixed metrics, and the comparisons below would say nothing
    // about kerning or glyph shapes.
    if (!font.HasOutlines()) GTEST_SKIP() << "no font at " << DefaultFontPath;
    EXPECT_EQ(&Font::Load(DefaultFontPath), &font) << "read once, shared";
    EXPECT_GT(font.Advance('W', 40), font.Advance('i', 40)) << "a proportional font";
    // Widths grow in proportion to the size, without rounding to whole pixels at each size.
    EXPECT_FLOAT_EQ(font.Advance('W', 40), 2 * font.Advance('W', 20));
    // The pair measured together is narrower than its two advances added up, so Measure takes the
    // pair into account and not just single characters.
    EXPECT_LT(font.Measure("AV", 40), font.Advance('A', 40) + font.Advance('V', 40)) << "kerned";
    EXPECT_GT(font.Ascent(40), 20);
    EXPECT_LT(font.Ascent(40), 40);
    GlyphImage glyph;
    ASSERT_TRUE(font.Rasterise('H', 100, glyph));
    EXPECT_GT(glyph.height, 60) << "a capital at its own size";
    // The top is counted downwards from the baseline, so a glyph standing on it has a negative
    // top.
    EXPECT_LT(glyph.top, 0) << "above the baseline";
    // A space has an advance but no pixels. Callers must take false as nothing to draw, not as an
    // error.
    EXPECT_FALSE(font.Rasterise(' ', 100, glyph)) << "nothing to draw";
}

// Widths and glyph boxes of DejaVu Sans (2.37) as the interface has always measured and
// drawn them: text set in it keeps its size, its breaks and its baseline.
TEST(FontTest, TheShippedFontMeasuresAndSitsAsItAlwaysHas) {
    const Font& font = Font::Load(DefaultFontPath);
    if (!font.HasOutlines()) GTEST_SKIP() << "no font at " << DefaultFontPath;
    struct Width {
        const char* text;
        float size, width;
    };
    const Width widths[] = {
        {"Find the exit and escape", 12, 126.29f},
        {"Find the exit and escape", 30, 315.73f},
        {"AVAWAT To Ty Yo", 30, 210.40f}, // kerned throughout
        {"Bags 3/8  Eyes: 2", 24, 178.72f},
        {"\xC3\xA9t\xC3\xA9 \xE2\x80\x94 100%", 90, 472.95f},
    };
    // One pixel of tolerance over the whole string; the longest here is about 473 pixels.
    for (const Width& w : widths) EXPECT_NEAR(font.Measure(w.text, w.size), w.width, 1.0f) << w.text << " at " << w.size;
    EXPECT_NEAR(font.Ascent(30), 23.92f, 0.01f);
    // The expected bitmap size and its offset from the pen position on the baseline.
    struct Box {
        char32_t codepoint;
        int size, width, height, left, top;
    };
    // Top plus height tells where a glyph ends: 'H' at 24 gives -16 + 16 = 0, right on the
    // baseline, while 'g' gives -12 + 17 = 5, its tail below it.
    const Box boxes[] = {{'H', 24, 12, 16, 2, -16}, {'g', 24, 11, 17, 1, -12}, {'Q', 48, 29, 37, 2, -31}, {'.', 14, 2, 2, 1, -2}};
    GlyphImage glyph;
    for (const Box& b : boxes) {
        SCOPED_TRACE(std::string(1, static_cast<char>(b.codepoint)) + " at " + std::to_string(b.size));
        ASSERT_TRUE(font.Rasterise(b.codepoint, b.size, glyph));
        EXPECT_EQ(glyph.width, b.width);
        EXPECT_EQ(glyph.height, b.height);
        EXPECT_EQ(glyph.left, b.left);
        EXPECT_EQ(glyph.top, b.top);
        // One coverage value per pixel with no padding between rows, so a pixel is found at y *
        // width + x.
        EXPECT_EQ(glyph.coverage.size(), size_t(b.width) * size_t(b.height));
        EXPECT_GT(*std::max_element(glyph.coverage.begin(), glyph.coverage.end()), 160) << "inked";
    }
}

// Reads the whole file as bytes. If it cannot be opened the result is empty, which callers have to
// check for.
std::vector<unsigned char> ShippedFontBytes() {
    std::ifstream in(DefaultFontPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whatever file a player names, one line tells which and why, and the text goes on in
// the default font; asking again tells nothing more.
TEST(FontTest, AFileThatCannotServeIsReportedOnceAndTheDefaultFontStandsIn) {
    const Font& shipped = Font::Load(DefaultFontPath);
    if (!shipped.HasOutlines()) GTEST_SKIP() << "no font at " << DefaultFontPath;
    const test::TempFolder folder;
    // Writes a file into the temporary folder and returns its path. The stream is a temporary that
    // closes at the end of its statement, so the bytes are on disk before the path is used.
    const auto write = [&](const char* name, const std::vector<unsigned char>& bytes) {
        const std::filesystem::path path = folder.Path() / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    };
    std::vector<unsigned char> truncated = ShippedFontBytes();
    // Keeps the first 64 KiB: the file still begins like a font, but the data its tables point to
    // is cut off.
    truncated.resize(64 << 10);
    std::filesystem::create_directory(folder.Path() / "fonts.ttf");
    // Created empty first, because resize_file needs a file that exists.
    const std::string huge = write("huge.ttf", {});
    std::filesystem::resize_file(huge, Font::LargestFile + 1); // sparse: nothing is read from it
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {write("garbage.ttf", std::vector<unsigned char>(4096, 0x5A)), "not a font FreeType can read"},
        {write("truncated.ttf", truncated), "not a font FreeType can read"},
        {write("empty.ttf", {}), "empty"},
        {(folder.Path() / "fonts.ttf").string(), "a folder, not a font file"},
        {huge, "larger than 32 MiB"},
        {(folder.Path() / "missing.ttf").string(), "no such file"},
        {"/dev/null", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case, so the line count below belongs to this path alone.
        LogCapture log;
        const Font& font = Font::Load(c.path);
        EXPECT_EQ(&font, &shipped) << "the default font stands in";
        EXPECT_EQ(log.Count("\n"), 1) << log.Text();
        EXPECT_TRUE(log.Contains("font: " + c.path + ": " + c.reason + "; the text is set in " + DefaultFontPath + " instead")) << log.Text();
        std::vector<UiTextLine> lines;
        // The text is about 316 pixels wide at size 30, so it has to wrap in 200, and two lines
        // fit the height of 100 without shrinking.
        EXPECT_EQ(LayOutText(font, "Find the exit and escape", {0, 0, 200, 100}, Style(30), lines), 30);
        EXPECT_EQ(lines.size(), 2u) << "broken where the default font breaks it";
        // A failed path is remembered like a good one, so asking again gives the same font without
        // a second message.
        EXPECT_EQ(&Font::Load(c.path), &shipped);
        EXPECT_EQ(log.Count("\n"), 1) << "told once: " << log.Text();
    }
}

// Bytes in memory are all FreeType is given: cut anywhere, or lying about the font's
// size, they are refused with a reason or read into a font that measures and draws
// without ever reaching past them or asking for a bitmap of its own choosing.
TEST(FontTest, FontBytesAreCheckedNotTrusted) {
    std::string problem;
    {
        LogCapture log;
        EXPECT_EQ(Font::FromMemory({}, problem), nullptr);
        EXPECT_EQ(problem, "empty");
        EXPECT_EQ(Font::FromMemory(std::vector<unsigned char>(4096, 0x5A), problem), nullptr);
        EXPECT_EQ(problem, "not a font FreeType can read");
        // FromMemory hands its reason back through `problem` and logs nothing. Load is the one
        // that knows the path and writes the line.
        EXPECT_EQ(log.Text(), "") << "the caller tells";
    }
    EXPECT_FALSE(Font().HasOutlines());
    EXPECT_FLOAT_EQ(Font().Measure("abcd", 20), 40) << "fixed metrics: half the size a character";

    const std::vector<unsigned char> whole = ShippedFontBytes();
    if (whole.empty()) GTEST_SKIP() << "no font at " << DefaultFontPath;
    GlyphImage glyph;
    int readCuts = 0;
    // Fifteen cuts at sixteenths of the file, then one that lacks only the last byte. Taking 16/16
    // would give the whole file and test no cut.
    for (size_t cut = 1; cut <= 16; ++cut) {
        const size_t length = cut == 16 ? whole.size() - 1 : whole.size() * cut / 16;
        problem.clear();
        const std::unique_ptr<Font> font = Font::FromMemory({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)}, problem);
        // Exactly one of the two comes back: a font, or a reason for refusing it.
        EXPECT_EQ(font == nullptr, !problem.empty()) << length << " bytes: " << problem;
        if (!font) continue;
        ++readCuts;
        EXPECT_GT(font->Measure("Find the exit", 20), 0) << length;
        // The result is ignored on purpose: a glyph whose data was cut off may fail. Going through
        // U+0020 to U+024F makes the font look up many glyphs in the shortened data.
        for (char32_t c = ' '; c < 0x250; ++c) font->Rasterise(c, 20, glyph);
    }
    EXPECT_GE(readCuts, 1) << "a font short of a few bytes at its end still reads";

    // A line one font unit high: every glyph is thousands of lines tall.
    std::vector<unsigned char> squashed = whole;
    // Font files store numbers with the high byte first. It reads from the copy being edited, so
    // it sees the changes made below.
    const auto u16 = [&](size_t at) { return size_t(squashed[at]) << 8 | squashed[at + 1]; };
    for (size_t table = 0; table < u16(4); ++table) {
        // The table directory follows a 12-byte header in records of 16 bytes: a four-letter tag,
        // a checksum, an offset at byte 8 and a length.
        const size_t record = 12 + 16 * table;
        if (std::string(squashed.begin() + record, squashed.begin() + record + 4) != "hhea") continue;
        // The offset has 32 bits and is put together from two 16-bit halves.
        const size_t at = u16(record + 8) << 16 | u16(record + 10);
        squashed[at + 4] = 0, squashed[at + 5] = 1; // ascender
        squashed[at + 6] = 0, squashed[at + 7] = 0; // descender
    }
    const std::unique_ptr<Font> squat = Font::FromMemory(squashed, problem);
    ASSERT_NE(squat, nullptr) << problem;
    // With ascender 1 and descender 0 the whole line is ascent, so the ascent equals the size
    // asked for.
    EXPECT_FLOAT_EQ(squat->Ascent(20), 20);
    EXPECT_FALSE(squat->Rasterise('H', 20, glyph)) << "too large to draw";
    // Advances are scaled by the same tiny line height, so they grow huge. Measuring needs no
    // bitmap and still works where drawing is refused.
    EXPECT_GT(squat->Advance('H', 20), 1000) << "still measured";
}

// Broken input gives U+FFFD for the byte at hand and reading goes on with the next one, so good
// characters after it are kept, as the 'x' behind a stray continuation shows. The three bytes of a
// surrogate therefore give three marks.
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
        // The loop has no step of its own: NextCodepoint moves `at` forward. If it left `at` in
        // place on a broken byte, this would never end.
        for (size_t at = 0; at < c.text.size();) read.push_back(NextCodepoint(c.text, at));
        EXPECT_EQ(read, c.read) << c.text;
    }
}

} // namespace
