#pragma once
// A TrueType font read from a file, for laying text out and for drawing it. The same
// metrics serve the interface's layout on every build (headless too) and the desktop's
// glyph atlas, so lines break in the same places wherever they are measured.
//
// Sizes are pixel heights: a font at 30 pixels spans 30 pixels from its highest ascender
// to its lowest descender, which is also the height of one line. A file that cannot be
// read as a font is reported once and leaves fixed metrics (every character half a line
// high wide), so layout stays deterministic; such a font has no outlines to draw.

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
    static constexpr size_t LargestFile = 64u << 20; // bytes; a larger file is refused

    // The font of `path`, read once per process and shared by everyone who asks for it.
    static const Font& Load(const std::string& path);

    // Reads a font from bytes; `source` names it in the log.
    Font(std::vector<unsigned char> bytes, std::string source);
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
    // (a space, a character the font lacks, a font without outlines).
    bool Rasterise(char32_t codepoint, int pixelSize, GlyphImage& image) const;

private:
    struct Face;

    int GlyphOf(char32_t codepoint) const;
    float ScaleFor(float pixelSize) const;

    std::vector<unsigned char> bytes;
    std::unique_ptr<Face> face; // null: fixed metrics
    // Latin text is measured every frame: its glyphs and advances are looked up once.
    static constexpr char32_t CachedCodepoints = 0x250;
    std::vector<int> cachedGlyphs;
    std::vector<int> cachedAdvances; // font units
};

// Decodes the UTF-8 character at `at` and moves past it; a broken sequence reads as
// U+FFFD and moves one byte on, so no text can stall a loop over it.
char32_t NextCodepoint(std::string_view text, size_t& at);

} // namespace ng
