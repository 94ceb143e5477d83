#pragma once
// An outline font (TrueType or OpenType) read through FreeType, for laying text out and
// for drawing it. The same metrics serve the interface's layout on every build (headless
// too) and the desktop's glyph atlas, so lines break in the same places wherever they are
// measured.
//
// Sizes are pixel heights: a font at 30 pixels spans 30 pixels from its highest ascender
// to its lowest descender, which is also the height of one line. Glyphs are drawn from
// their outlines at that very scale, without hinting, so what is drawn matches what is
// measured to the fraction of a pixel.
//
// Font files come from players and modders: a file that is not a regular file, is empty,
// is larger than LargestFile or is refused by FreeType is reported in one line, and the
// default font stands in for it. When even that is missing, a font of fixed metrics
// (every character half a line high wide) keeps layout deterministic; it has nothing to
// draw.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

// DejaVu Sans where Debian keeps it (fonts-dejavu-core).
inline constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One glyph rasterised at a whole pixel size: coverage 0..255, row after row, placed
// `left` pixels right of the pen and `top` pixels from the baseline (negative: above it).
struct GlyphImage {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<unsigned char> coverage;
};

class Font {
public:
    static constexpr size_t LargestFile = 32u << 20; // bytes; a larger file is refused unread
    // A glyph reaching further than this many line heights from its pen is not drawn: a
    // hostile font could otherwise ask for a bitmap of gigabytes.
    static constexpr int LargestGlyphLines = 4;
    // No screen shows a line taller; nothing is drawn at a larger size.
    static constexpr int LargestPixelSize = 2048;

    // The font of `path`, read once per process and shared by everyone who asks for it;
    // a file that cannot serve is reported once and the default font answers for it.
    static const Font& Load(const std::string& path);

    // Reads a font from bytes in memory, sharing nothing with any other font: null, with
    // the reason in `problem`, when they are no font FreeType can draw. Logs nothing.
    static std::unique_ptr<Font> FromMemory(std::vector<unsigned char> bytes, std::string& problem);

    // Fixed metrics, nothing to draw.
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool HasOutlines() const { return face != nullptr; }

    // How far the pen moves past `codepoint`, in pixels at `pixelSize`.
    float Advance(char32_t codepoint, float pixelSize) const;
    // The extra move between two neighbours (usually negative: "AV" sits tighter).
    float Kerning(char32_t previous, char32_t codepoint, float pixelSize) const;
    // From the top of a line to its baseline.
    float Ascent(float pixelSize) const;
    // Width of a run of UTF-8 text set on one line, kerning included; `previous` is the
    // character before it on the line (0: none).
    float Measure(std::string_view text, float pixelSize, char32_t previous = 0) const;

    // Fills `image` with the glyph at `pixelSize`; false when there is nothing to draw
    // (a space, a character the font lacks, a font without outlines, a glyph too large).
    bool Rasterise(char32_t codepoint, int pixelSize, GlyphImage& image) const;

private:
    struct Face;

    unsigned GlyphOf(char32_t codepoint) const;
    float ScaleFor(float pixelSize) const;

    std::vector<unsigned char> bytes; // FreeType reads the face from them for its whole life
    std::unique_ptr<Face> face;       // null: fixed metrics
    // Latin text is measured every frame: its glyphs and advances are looked up once.
    static constexpr char32_t CachedCodepoints = 0x250;
    std::vector<unsigned> cachedGlyphs;
    std::vector<int> cachedAdvances; // font units
};

// Decodes the UTF-8 character at `at` and moves past it; a broken sequence reads as
// U+FFFD and moves one byte on, so no text can stall a loop over it.
char32_t NextCodepoint(std::string_view text, size_t& at);

} // namespace ng
