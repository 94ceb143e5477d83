#pragma once
// Draws a frame's interface over the views: coloured quads, crosses and text, all from
// one texture (a baked ASCII atlas of a TTF font with a white texel for the plain
// shapes) in a single draw call. Needs a current context for its whole life.

#include "engine/render/RenderFrame.h"

#include <epoxy/gl.h>

#include <array>
#include <string>
#include <vector>

namespace ng::gl {

inline constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class GlUiPass {
public:
    // A missing or unreadable font is logged once; the pass then draws no text.
    explicit GlUiPass(const std::string& fontPath);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    bool HasFont() const { return hasFont; }
    // Returns the draw calls it made (none or one).
    int Draw(const RenderFrame& frame);

private:
    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // in the atlas
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0; // from the pen, baked pixels
        float advance = 0;
    };

    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& color);
    void Solid(float x, float y, float width, float height, const Color& color);
    void AddText(const UiDraw& draw);

    GLuint program = 0, vertexArray = 0, vertexBuffer = 0, atlas = 0;
    GLint screenUniform = -1;
    bool hasFont = false;
    float whiteU = 0, whiteV = 0;
    std::array<Glyph, 96> glyphs{}; // ' ' to '~'
    std::vector<float> vertices;    // reused each frame
};

} // namespace ng::gl
