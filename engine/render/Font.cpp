#include "engine/render/Font.h"

#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace ng {

namespace {

constexpr float FixedAdvance = 0.5f; // of the pixel size, for a font without outlines
constexpr float FixedAscent = 0.8f;

uint32_t ReadU32(const std::vector<unsigned char>& bytes, size_t at) {
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]);
}

// stb_truetype trusts the offsets a file gives: every table it could follow must lie
// inside the bytes read, or the file is refused.
bool TablesInside(const std::vector<unsigned char>& bytes, size_t start) {
    if (start + 12 > bytes.size()) return false;
    const size_t tables = (size_t(bytes[start + 4]) << 8) | bytes[start + 5];
    if (tables == 0 || start + 12 + tables * 16 > bytes.size()) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t record = start + 12 + i * 16;
        const uint64_t offset = ReadU32(bytes, record + 8), length = ReadU32(bytes, record + 12);
        if (offset + length > bytes.size()) return false;
    }
    return true;
}

std::vector<unsigned char> ReadFontFile(const std::string& path, std::string& problem) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        problem = "no font file";
        return {};
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > Font::LargestFile) {
        problem = error ? "cannot tell its size" : "larger than " + std::to_string(Font::LargestFile >> 20) + " MB";
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        problem = "cannot be read";
        return {};
    }
    return bytes;
}

} // namespace

struct Font::Face {
    stbtt_fontinfo info{};
    float unitsPerLine = 1; // ascent minus descent, font units
    float ascent = 0;       // font units
};

const Font& Font::Load(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> loaded;
    auto found = loaded.find(path);
    if (found != loaded.end()) return *found->second;
    std::string problem;
    std::vector<unsigned char> bytes = ReadFontFile(path, problem);
    if (!problem.empty()) Log::Warning("font: " + path + ": " + problem + "; text is measured with fixed widths and not drawn");
    return *loaded.emplace(path, std::make_unique<Font>(std::move(bytes), path)).first->second;
}

Font::Font(std::vector<unsigned char> data, std::string source) : bytes(std::move(data)) {
    if (bytes.empty()) return;
    const int start = bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(bytes.data(), 0) : -1;
    auto made = std::make_unique<Face>();
    if (start < 0 || !TablesInside(bytes, static_cast<size_t>(start)) || !stbtt_InitFont(&made->info, bytes.data(), start)) {
        Log::Warning("font: " + source + " is not a TrueType font; text is measured with fixed widths and not drawn");
        return;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&made->info, &ascent, &descent, &gap);
    if (ascent - descent <= 0) {
        Log::Warning("font: " + source + " has no line height; text is measured with fixed widths and not drawn");
        return;
    }
    made->unitsPerLine = static_cast<float>(ascent - descent);
    made->ascent = static_cast<float>(ascent);
    face = std::move(made);
    cachedGlyphs.resize(CachedCodepoints);
    cachedAdvances.resize(CachedCodepoints);
    for (char32_t c = 0; c < CachedCodepoints; ++c) {
        const int glyph = stbtt_FindGlyphIndex(&face->info, static_cast<int>(c));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&face->info, glyph, &advance, &bearing);
        cachedGlyphs[c] = glyph;
        cachedAdvances[c] = advance;
    }
}

Font::~Font() = default;

int Font::GlyphOf(char32_t codepoint) const {
    if (codepoint < CachedCodepoints) return cachedGlyphs[codepoint];
    return stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint));
}

float Font::ScaleFor(float pixelSize) const { return pixelSize / face->unitsPerLine; }

float Font::Advance(char32_t codepoint, float pixelSize) const {
    if (!face) return FixedAdvance * pixelSize;
    if (codepoint < CachedCodepoints) return static_cast<float>(cachedAdvances[codepoint]) * ScaleFor(pixelSize);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, GlyphOf(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * ScaleFor(pixelSize);
}

float Font::Kerning(char32_t previous, char32_t codepoint, float pixelSize) const {
    if (!face || previous == 0) return 0;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face->info, GlyphOf(previous), GlyphOf(codepoint))) * ScaleFor(pixelSize);
}

float Font::Ascent(float pixelSize) const { return face ? face->ascent * ScaleFor(pixelSize) : FixedAscent * pixelSize; }

float Font::Measure(std::string_view text, float pixelSize, char32_t previous) const {
    float width = 0;
    for (size_t at = 0; at < text.size();) {
        const char32_t c = NextCodepoint(text, at);
        width += Kerning(previous, c, pixelSize) + Advance(c, pixelSize);
        previous = c;
    }
    return width;
}

bool Font::Rasterise(char32_t codepoint, int pixelSize, GlyphImage& image) const {
    if (!face || pixelSize <= 0) return false;
    const int glyph = GlyphOf(codepoint);
    if (glyph == 0 || stbtt_IsGlyphEmpty(&face->info, glyph)) return false;
    const float scale = ScaleFor(static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return false;
    image.width = x1 - x0;
    image.height = y1 - y0;
    image.left = x0;
    image.top = y0;
    image.coverage.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), 0);
    stbtt_MakeGlyphBitmap(&face->info, image.coverage.data(), image.width, image.height, image.width, scale, scale, glyph);
    return true;
}

char32_t NextCodepoint(std::string_view text, size_t& at) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    const size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return Replacement;
    }
    char32_t value = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return Replacement;
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode read as broken too.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return Replacement;
    }
    at += length;
    return value;
}

} // namespace ng
