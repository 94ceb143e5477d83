/*
 * Turns font files into measurements and glyph bitmaps through FreeType. Load() goes through a
 * cache keyed by path; on a miss it reads the file, hands the bytes to FromMemory() and, if either
 * step fails, settles for the default font or one of fixed metrics. Advances, kerning, ascent and
 * outlines come in font units, and ScaleFor() gives the factor to pixels, so measuring and drawing
 * agree. A font without a face measures by fixed proportions and has Rasterise() return false.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace ng {

namespace {

constexpr float FixedAdvance = 0.5f; // of the pixel size, for a font without outlines
constexpr float FixedAscent = 0.8f;

// FreeType's own words for its errors (its library is built without them).
std::string Describe(FT_Error error) {
#undef FTERRORS_H_
// Dropping the include guard lets the error header be read again; with these macros its list
// unfolds into a switch with one case per error, each returning its text.
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERRORDEF(e, v, s) \
    case v: return s;
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
    return "FreeType error " + std::to_string(error);
}

// The bytes of a font file, or none and the reason. Only a regular file of a sane size
// is read; its size is known before a byte is.
std::vector<unsigned char> ReadFontFile(const std::string& path, std::string& problem) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        problem = "cannot be reached (" + error.message() + ")";
        return {};
    }
    if (!std::filesystem::exists(status)) {
        problem = "no such file";
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        problem = "a folder, not a font file";
        return {};
    }
    if (!std::filesystem::is_regular_file(status)) {
        problem = "not a regular file";
        return {};
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        problem = "cannot tell its size";
        return {};
    }
    if (size > Font::LargestFile) {
        problem = "larger than " + std::to_string(Font::LargestFile >> 20) + " MiB";
        return {};
    }
    if (size == 0) {
        problem = "empty";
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

// A FreeType library of its own per font: nothing is shared between fonts, or with
// anything else in the process.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float unitsPerLine = 1; // ascender minus descender, font units
    float ascent = 0;       // font units
    bool kerned = false;    // the font has kerning pairs

    ~Face() {
        // The face goes first: closing the library also frees the faces it still owns, which would
        // leave this pointer dangling.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// Every font read so far by its path; a path that could not serve shares the default's.
std::shared_ptr<const Font> LoadShared(const std::string& path) {
    // Entries are never erased, so the references Load() hands out stay good until the process's
    // statics are destroyed. Failures are stored too, so a bad path is read and logged once.
    static std::map<std::string, std::shared_ptr<const Font>, std::less<>> loaded;
    if (auto found = loaded.find(path); found != loaded.end()) return found->second;
    std::string problem;
    std::vector<unsigned char> bytes = ReadFontFile(path, problem);
    std::shared_ptr<const Font> font;
    if (problem.empty()) font = Font::FromMemory(std::move(bytes), problem);
    if (!font) {
        // The recursion goes one level deep at most: the default path itself takes the other
        // branch and gets a font of fixed metrics.
        font = path == DefaultFontPath ? std::make_shared<const Font>() : LoadShared(DefaultFontPath);
        Log::Warning("font: " + path + ": " + problem +
                     (font->HasOutlines() ? std::string("; the text is set in ") + DefaultFontPath + " instead"
                                          : std::string("; text is measured with fixed widths and not drawn")));
    }
    return loaded.emplace(path, std::move(font)).first->second;
}

} // namespace

const Font& Font::Load(const std::string& path) { return *LoadShared(path); }

Font::Font() = default;
Font::~Font() = default;

std::unique_ptr<Font> Font::FromMemory(std::vector<unsigned char> data, std::string& problem) {
    if (data.empty()) {
        problem = "empty";
        return nullptr;
    }
    auto font = std::make_unique<Font>();
    // The bytes move in before the face is opened, because FreeType keeps reading from this buffer
    // instead of copying it. On an early return `made` is destroyed before `font`, so the face
    // closes while its bytes are still there.
    font->bytes = std::move(data);
    auto made = std::make_unique<Face>();
    if (const FT_Error error = FT_Init_FreeType(&made->library)) {
        made->library = nullptr;
        problem = "FreeType did not start (" + Describe(error) + ")";
        return nullptr;
    }
    if (const FT_Error error = FT_New_Memory_Face(made->library, font->bytes.data(), static_cast<FT_Long>(font->bytes.size()), 0, &made->face)) {
        made->face = nullptr;
        problem = error == FT_Err_Unknown_File_Format ? "not a font FreeType can read" : "a damaged font (" + Describe(error) + ")";
        return nullptr;
    }
    const FT_Face opened = made->face;
    if (!FT_IS_SCALABLE(opened)) {
        problem = "a font of bitmaps, without outlines";
        return nullptr;
    }
    // This height is the divisor in ScaleFor(), so zero or less must not get through. With an
    // ascender of 1900 and a descender of -500 it is 2400, and at 30 pixels one font unit is
    // 0.0125 pixels.
    if (opened->ascender - opened->descender <= 0) {
        problem = "a font without a line height";
        return nullptr;
    }
    made->unitsPerLine = static_cast<float>(opened->ascender - opened->descender);
    made->ascent = static_cast<float>(opened->ascender);
    made->kerned = FT_HAS_KERNING(opened);
    font->face = std::move(made);
    font->cachedGlyphs.resize(CachedCodepoints);
    font->cachedAdvances.resize(CachedCodepoints);
    for (char32_t c = 0; c < CachedCodepoints; ++c) {
        // A character the font lacks gives glyph 0, whose advance is stored like the others, so it
        // still takes up room when measured.
        const FT_UInt glyph = FT_Get_Char_Index(opened, c);
        FT_Fixed advance = 0;
        if (FT_Get_Advance(opened, glyph, FT_LOAD_NO_SCALE, &advance)) advance = 0;
        font->cachedGlyphs[c] = glyph;
        font->cachedAdvances[c] = static_cast<int>(advance);
    }
    return font;
}

unsigned Font::GlyphOf(char32_t codepoint) const {
    if (codepoint < CachedCodepoints) return cachedGlyphs[codepoint];
    return FT_Get_Char_Index(face->face, codepoint);
}

float Font::ScaleFor(float pixelSize) const { return pixelSize / face->unitsPerLine; }

float Font::Advance(char32_t codepoint, float pixelSize) const {
    if (!face) return FixedAdvance * pixelSize;
    if (codepoint < CachedCodepoints) return static_cast<float>(cachedAdvances[codepoint]) * ScaleFor(pixelSize);
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face->face, GlyphOf(codepoint), FT_LOAD_NO_SCALE, &advance)) return 0;
    return static_cast<float>(advance) * ScaleFor(pixelSize);
}

float Font::Kerning(char32_t previous, char32_t codepoint, float pixelSize) const {
    if (!face || !face->kerned || previous == 0) return 0;
    FT_Vector kerning{};
    if (FT_Get_Kerning(face->face, GlyphOf(previous), GlyphOf(codepoint), FT_KERNING_UNSCALED, &kerning)) return 0;
    return static_cast<float>(kerning.x) * ScaleFor(pixelSize);
}

float Font::Ascent(float pixelSize) const { return face ? face->ascent * ScaleFor(pixelSize) : FixedAscent * pixelSize; }

float Font::Measure(std::string_view text, float pixelSize, char32_t previous) const {
    float width = 0;
    for (size_t at = 0; at < text.size();) {
        const char32_t c = NextCodepoint(text, at);
        // For "AV" after nothing this adds the advance of A, the kerning of A and V, and the
        // advance of V. Passing a run's last character as `previous` for the next run keeps the
        // kerning across the split.
        width += Kerning(previous, c, pixelSize) + Advance(c, pixelSize);
        previous = c;
    }
    return width;
}

bool Font::Rasterise(char32_t codepoint, int pixelSize, GlyphImage& image) const {
    if (!face || pixelSize <= 0 || pixelSize > LargestPixelSize) return false;
    const FT_UInt glyph = GlyphOf(codepoint);
    // The outline in font units, scaled here to the pixel height the layout measures with
    // (FreeType's own sizing would round it to whole pixels per em).
    if (glyph == 0 || FT_Load_Glyph(face->face, glyph, FT_LOAD_NO_SCALE)) return false;
    // The slot belongs to the face and the next load overwrites it, so the result is copied into
    // `image` before returning.
    const FT_GlyphSlot slot = face->face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return false;
    const double scale = ScaleFor(static_cast<float>(pixelSize));
    FT_BBox box{};
    FT_Outline_Get_CBox(&slot->outline, &box);
    // At 30 pixels the limit is 120 pixels either side of the origin. It is tested on the
    // outline's control box, before rendering allocates a bitmap.
    const double reach = double(LargestGlyphLines) * pixelSize;
    for (const FT_Pos edge : {box.xMin, box.xMax, box.yMin, box.yMax}) {
        if (std::abs(double(edge) * scale) > reach) return false;
    }
    // A 16.16 factor from font units to 1/64 pixel. A scale of 0.0125 becomes 52429, which takes
    // an edge at 1900 units to 1520, or 23.75 pixels.
    const auto fixed = static_cast<FT_Fixed>(std::lround(scale * 64 * 65536)); // to 26.6 pixels
    const FT_Matrix toPixels{fixed, 0, 0, fixed};
    FT_Outline_Transform(&slot->outline, &toPixels);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < int(bitmap.width)) return false;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.left = slot->bitmap_left;
    image.top = -slot->bitmap_top;
    image.coverage.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int row = 0; row < image.height; ++row) {
        const unsigned char* from = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy_n(from, image.width, image.coverage.begin() + static_cast<std::ptrdiff_t>(row) * image.width);
    }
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
    // Length 0 marks bytes that cannot start a character: stray continuation bytes, C0 and C1,
    // which could only begin overlong forms, and F5 upwards, which would pass U+10FFFF.
    const size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return Replacement;
    }
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. C3 A9
    // starts with 3, then becomes 3 << 6 | 0x29, which is U+00E9.
    char32_t value = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a valid character that interrupts the sequence is
            // still read on the next call.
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
