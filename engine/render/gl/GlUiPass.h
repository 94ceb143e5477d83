#pragma once
// Draws a frame's interface over the views: coloured quads, crosses and the laid-out
// lines of text, all from one texture in a single draw call. The texture is an atlas of
// glyphs rasterised at the very pixel sizes they are shown at, made on demand and kept
// (never a small bake scaled up, so large titles stay sharp), with a white patch for the
// plain shapes. Glyphs sit on whole pixels, one texel to one pixel. Needs a current
// context for its whole life.

#include "engine/render/Font.h"
#include "engine/render/RenderFrame.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ng::gl {

using ng::DefaultFontPath;

class GlUiPass {
public:
    // A font that cannot serve is logged once and the default one draws instead; with
    // neither, the pass draws no text.
    explicit GlUiPass(const std::string& fontPath);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    bool HasFont() const { return font.HasOutlines(); }
    // Returns the draw calls it made (none or one).
    int Draw(const RenderFrame& frame);

    // The atlas' side in texels (it starts small and doubles as sizes and glyphs come).
    int AtlasSize() const { return atlasSize; }
    size_t GlyphsKept() const { return glyphs.size(); }

private:
    // Where a glyph lies in the atlas (texels) and how it sits on the pen and baseline.
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
        bool shown = false; // false: nothing to draw (a space, a missing character)
    };

    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& color);
    void Solid(float x, float y, float width, float height, const Color& color);
    void AddText(const RenderFrame& frame, const UiDraw& draw);
    const Glyph* GlyphAt(char32_t codepoint, int pixelSize);
    bool Reserve(int width, int height, int& x, int& y);
    bool Grow();
    void StartAtlas(int size);

    GLuint program = 0, vertexArray = 0, vertexBuffer = 0, atlas = 0;
    GLint screenUniform = -1, atlasUniform = -1;
    const Font& font;
    std::unordered_map<uint64_t, Glyph> glyphs; // by pixel size and codepoint
    std::vector<unsigned char> atlasPixels;     // what the texture holds, to grow it from
    int atlasSize = 0, largestAtlas = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0; // the row glyphs are being packed into
    bool restartAtlas = false;                   // full at its largest: begin again next frame
    bool reportedFull = false;
    GlyphImage scratch;          // reused for each glyph rasterised
    std::vector<float> vertices; // reused each frame
};

} // namespace ng::gl
