#include "engine/render/gl/GlUiPass.h"

#include "engine/core/Log.h"
#include "engine/render/gl/GlShader.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace ng::gl {

namespace {

constexpr int AtlasSize = 512;
constexpr float BakedPixels = 40; // the atlas' glyph height; text is scaled from it
constexpr int FirstChar = 32;
constexpr int FloatsPerVertex = 8; // position, texture coordinate, colour

constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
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

} // namespace

GlUiPass::GlUiPass(const std::string& fontPath) {
    program = BuildProgram(VertexSource, FragmentSource);
    if (!program) return;
    screenUniform = glGetUniformLocation(program, "uScreen");

    std::vector<unsigned char> pixels(static_cast<size_t>(AtlasSize) * AtlasSize, 0);
    std::ifstream file(fontPath, std::ios::binary);
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::array<stbtt_bakedchar, 96> baked{};
    if (font.empty() || stbtt_BakeFontBitmap(font.data(), 0, BakedPixels, pixels.data(), AtlasSize, AtlasSize - 2, FirstChar,
                                             static_cast<int>(baked.size()), baked.data()) <= 0) {
        Log::Warning("ui: no font at " + fontPath + ", the interface is drawn without text");
    } else {
        hasFont = true;
        for (size_t i = 0; i < baked.size(); ++i) {
            const stbtt_bakedchar& c = baked[i];
            glyphs[i] = {c.x0 / float(AtlasSize), c.y0 / float(AtlasSize), c.x1 / float(AtlasSize), c.y1 / float(AtlasSize),
                         c.xoff,                  c.yoff,                  c.xoff + float(c.x1 - c.x0), c.yoff + float(c.y1 - c.y0),
                         c.xadvance};
        }
    }
    // The bottom rows are kept out of the bake: a white patch for the plain shapes.
    for (int x = 0; x < 4; ++x) {
        pixels[static_cast<size_t>(AtlasSize - 1) * AtlasSize + static_cast<size_t>(x)] = 255;
        pixels[static_cast<size_t>(AtlasSize - 2) * AtlasSize + static_cast<size_t>(x)] = 255;
    }
    whiteU = 1.5f / AtlasSize;
    whiteV = (AtlasSize - 1.0f) / AtlasSize;

    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, AtlasSize, AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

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
}

GlUiPass::~GlUiPass() {
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
    if (atlas) glDeleteTextures(1, &atlas);
    if (program) glDeleteProgram(program);
}

void GlUiPass::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& color) {
    const float corners[6][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1},
                                 {x0, y0, u0, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
    for (const auto& c : corners) {
        vertices.insert(vertices.end(), {c[0], c[1], c[2], c[3], color.r, color.g, color.b, color.a});
    }
}

void GlUiPass::Solid(float x, float y, float width, float height, const Color& color) {
    Quad(x, y, x + width, y + height, whiteU, whiteV, whiteU, whiteV, color);
}

void GlUiPass::AddText(const UiDraw& draw) {
    if (!hasFont || !draw.text || draw.fontSize <= 0) return;
    const float scale = draw.fontSize / BakedPixels;
    float width = 0;
    for (const char ch : *draw.text) {
        const int index = static_cast<unsigned char>(ch) - FirstChar;
        if (index >= 0 && index < static_cast<int>(glyphs.size())) width += glyphs[static_cast<size_t>(index)].advance * scale;
    }
    float pen = draw.align == UiTextAlign::Centre ? draw.x + (draw.width - width) / 2 : draw.x;
    // The baseline sits so that capitals look centred down the rect.
    const float baseline = draw.y + draw.height / 2 + draw.fontSize * 0.35f;
    for (const char ch : *draw.text) {
        const int index = static_cast<unsigned char>(ch) - FirstChar;
        if (index < 0 || index >= static_cast<int>(glyphs.size())) continue;
        const Glyph& g = glyphs[static_cast<size_t>(index)];
        if (g.x1 > g.x0) {
            Quad(pen + g.x0 * scale, baseline + g.y0 * scale, pen + g.x1 * scale, baseline + g.y1 * scale, g.u0, g.v0, g.u1, g.v1,
                 draw.color);
        }
        pen += g.advance * scale;
    }
}

int GlUiPass::Draw(const RenderFrame& frame) {
    if (!program || frame.ui.empty() || frame.surfaceWidth <= 0 || frame.surfaceHeight <= 0) return 0;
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
        case UiDrawKind::Text: AddText(draw); break;
        }
    }
    if (vertices.empty()) return 0;

    glViewport(0, 0, frame.surfaceWidth, frame.surfaceHeight);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform2f(screenUniform, static_cast<float>(frame.surfaceWidth), static_cast<float>(frame.surfaceHeight));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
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
