#include "engine/render/gl/GlUiPass.h"

#include "engine/core/Log.h"
#include "engine/render/gl/GlShader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace ng::gl {

namespace {

constexpr int FirstAtlas = 512;  // texels a side; doubles when full
constexpr int LargestAtlas = 4096;
constexpr int WhitePatch = 4;     // texels a side in the corner, for the plain shapes
constexpr float WhiteTexel = 2;   // the patch's middle: every sample around it is white
constexpr int Padding = 1;        // texels kept clear around a glyph, so none bleeds into the next
constexpr int FloatsPerVertex = 8; // position, texel, colour

constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform float uAtlasSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aTexel / uAtlasSize;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

uint64_t GlyphKey(char32_t codepoint, int pixelSize) { return (uint64_t(uint32_t(pixelSize)) << 32) | codepoint; }

// Coverage blends in the screen's gamma, where a stem half covering a pixel looks much
// less than half lit: light text on the dark screens would thin out and fade at small
// sizes. Lifting the partial coverage keeps small text as bright and as heavy as it is
// meant to be; full and empty pixels stay as they are, so edges stay one pixel wide.
const std::array<unsigned char, 256>& CoverageCurve() {
    static const std::array<unsigned char, 256> curve = [] {
        std::array<unsigned char, 256> made{};
        for (size_t i = 0; i < made.size(); ++i) {
            made[i] = static_cast<unsigned char>(std::lround(255.0 * std::pow(static_cast<double>(i) / 255.0, 1.0 / 1.6)));
        }
        return made;
    }();
    return curve;
}

} // namespace

GlUiPass::GlUiPass(const std::string& fontPath) : font(Font::Load(fontPath)) {
    program = BuildProgram(VertexSource, FragmentSource);
    if (!program) return;
    screenUniform = glGetUniformLocation(program, "uScreen");
    atlasUniform = glGetUniformLocation(program, "uAtlasSize");
    if (!font.HasOutlines()) Log::Warning("ui: no font at " + fontPath + ", the interface is drawn without text");

    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    largestAtlas = std::max(FirstAtlas, std::min(LargestAtlas, static_cast<int>(limit)));
    glGenTextures(1, &atlas);
    StartAtlas(FirstAtlas);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto stride = static_cast<GLsizei>(FloatsPerVertex * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlUiPass::~GlUiPass() {
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
    if (atlas) glDeleteTextures(1, &atlas);
    if (program) glDeleteProgram(program);
}

// An empty atlas of `size` texels a side holding only the white patch.
void GlUiPass::StartAtlas(int size) {
    atlasSize = size;
    glyphs.clear();
    atlasPixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
    for (int y = 0; y < WhitePatch; ++y) {
        std::fill_n(atlasPixels.begin() + static_cast<std::ptrdiff_t>(y) * size, WhitePatch, static_cast<unsigned char>(255));
    }
    shelfX = WhitePatch + Padding;
    shelfY = 0;
    shelfHeight = WhitePatch + Padding;
    glBindTexture(GL_TEXTURE_2D, atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, atlasPixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Doubles the atlas, keeping every glyph where it is: texel positions stay valid, so the
// quads of this frame made before the growth still find their glyphs.
bool GlUiPass::Grow() {
    if (atlasSize >= largestAtlas) return false;
    const int size = atlasSize * 2;
    std::vector<unsigned char> grown(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
    for (int y = 0; y < atlasSize; ++y) {
        std::copy_n(atlasPixels.begin() + static_cast<std::ptrdiff_t>(y) * atlasSize, atlasSize,
                    grown.begin() + static_cast<std::ptrdiff_t>(y) * size);
    }
    atlasPixels = std::move(grown);
    atlasSize = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, atlasPixels.data());
    // The rows packed so far stop at the old edge; the new space starts below them.
    shelfY += shelfHeight;
    shelfX = 0;
    shelfHeight = 0;
    return true;
}

// A place of `width` by `height` texels in rows of glyphs, growing the atlas when full.
bool GlUiPass::Reserve(int width, int height, int& x, int& y) {
    while (true) {
        if (shelfX + width > atlasSize) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        if (shelfX + width <= atlasSize && shelfY + height <= atlasSize) break;
        if (!Grow()) return false;
    }
    x = shelfX;
    y = shelfY;
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

const GlUiPass::Glyph* GlUiPass::GlyphAt(char32_t codepoint, int pixelSize) {
    const uint64_t key = GlyphKey(codepoint, pixelSize);
    if (auto found = glyphs.find(key); found != glyphs.end()) return &found->second;
    Glyph glyph;
    if (font.Rasterise(codepoint, pixelSize, scratch)) {
        int x = 0, y = 0;
        if (!Reserve(scratch.width + Padding, scratch.height + Padding, x, y)) {
            // Every size of every text on screen at once does not fit: draw what fits and
            // start a fresh atlas next frame with only what is shown then.
            restartAtlas = true;
            if (!reportedFull) Log::Warning("ui: the glyph atlas is full; starting it again");
            reportedFull = true;
            return nullptr;
        }
        glyph = {x, y, scratch.width, scratch.height, scratch.left, scratch.top, true};
        const auto& curve = CoverageCurve();
        for (unsigned char& texel : scratch.coverage) texel = curve[texel];
        for (int row = 0; row < scratch.height; ++row) {
            std::copy_n(scratch.coverage.begin() + static_cast<std::ptrdiff_t>(row) * scratch.width, scratch.width,
                        atlasPixels.begin() + static_cast<std::ptrdiff_t>(y + row) * atlasSize + x);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, scratch.width, scratch.height, GL_RED, GL_UNSIGNED_BYTE, scratch.coverage.data());
    }
    return &glyphs.emplace(key, glyph).first->second;
}

void GlUiPass::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& color) {
    const float corners[6][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1},
                                 {x0, y0, u0, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
    for (const auto& c : corners) {
        vertices.insert(vertices.end(), {c[0], c[1], c[2], c[3], color.r, color.g, color.b, color.a});
    }
}

void GlUiPass::Solid(float x, float y, float width, float height, const Color& color) {
    Quad(x, y, x + width, y + height, WhiteTexel, WhiteTexel, WhiteTexel, WhiteTexel, color);
}

void GlUiPass::AddText(const RenderFrame& frame, const UiDraw& draw) {
    if (!font.HasOutlines() || !draw.text || draw.fontSize < 1) return;
    const int pixelSize = static_cast<int>(draw.fontSize);
    const size_t end = std::min<size_t>(frame.textLines.size(), size_t(draw.firstLine) + draw.lineCount);
    for (size_t i = draw.firstLine; i < end; ++i) {
        const UiTextLine& line = frame.textLines[i];
        if (size_t(line.begin) + line.length > draw.text->size()) continue;
        const std::string_view text(draw.text->data() + line.begin, line.length);
        const float baseline = std::round(line.baseline);
        float pen = line.x;
        char32_t previous = 0;
        for (size_t at = 0; at < text.size();) {
            const char32_t c = NextCodepoint(text, at);
            pen += font.Kerning(previous, c, draw.fontSize);
            previous = c;
            const Glyph* glyph = GlyphAt(c, pixelSize);
            if (glyph && glyph->shown) {
                // On whole pixels, so each texel lands on one pixel.
                const float x0 = std::round(pen) + static_cast<float>(glyph->left);
                const float y0 = baseline + static_cast<float>(glyph->top);
                const auto u0 = static_cast<float>(glyph->x), v0 = static_cast<float>(glyph->y);
                Quad(x0, y0, x0 + static_cast<float>(glyph->width), y0 + static_cast<float>(glyph->height), u0, v0,
                     u0 + static_cast<float>(glyph->width), v0 + static_cast<float>(glyph->height), draw.color);
            }
            pen += font.Advance(c, draw.fontSize);
        }
    }
}

int GlUiPass::Draw(const RenderFrame& frame) {
    if (!program || frame.ui.empty() || frame.surfaceWidth <= 0 || frame.surfaceHeight <= 0) return 0;
    // Glyphs are uploaded into the atlas as the quads are made.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (restartAtlas) {
        restartAtlas = false;
        StartAtlas(FirstAtlas);
    }
    vertices.clear();
    for (const UiDraw& draw : frame.ui) {
        switch (draw.kind) {
        case UiDrawKind::Quad: Solid(draw.x, draw.y, draw.width, draw.height, draw.color); break;
        case UiDrawKind::Cross: {
            // A small cross at the rect's centre, whatever the rect's size.
            const float arm = std::max(4.0f, frame.surfaceHeight * 0.012f);
            const float thickness = std::max(1.0f, std::round(frame.surfaceHeight * 0.0028f));
            const float cx = draw.x + draw.width / 2, cy = draw.y + draw.height / 2;
            Solid(cx - arm, cy - thickness / 2, 2 * arm, thickness, draw.color);
            Solid(cx - thickness / 2, cy - arm, thickness, 2 * arm, draw.color);
            break;
        }
        case UiDrawKind::Text: AddText(frame, draw); break;
        }
    }
    if (vertices.empty()) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return 0;
    }

    glViewport(0, 0, frame.surfaceWidth, frame.surfaceHeight);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform2f(screenUniform, static_cast<float>(frame.surfaceWidth), static_cast<float>(frame.surfaceHeight));
    glUniform1f(atlasUniform, static_cast<float>(atlasSize));
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / FloatsPerVertex));
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    return 1;
}

} // namespace ng::gl
