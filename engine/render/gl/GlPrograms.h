#pragma once
// The renderer's GLSL programs, each with its uniform locations looked up once:
// - the surface program: the materials' own look (lit, fogged, greyed with distance,
//   collectibles glowing, transparent ones faded, textured, or unlit);
// - the night-vision program: the monster's eyes, a green monochrome of the same light;
// - the outline shell: a shape grown on screen around its centre, in one bright colour;
// - the overlay: one flat colour over the viewport.
// The two surface looks share their uniforms' names, so one struct serves both.

#include <epoxy/gl.h>

#include <cstdint>

namespace ng::gl {

struct SurfaceProgram {
    GLuint id = 0;
    GLint model = -1, viewProjection = -1, cameraPosition = -1, color = -1, lightCount = -1;
    GLint lightSphere = -1, lightColor = -1, lightLow = -1, lightHigh = -1, ambient = -1, fogColor = -1, falloff = -1, brightness = -1;
    GLint desaturation = -1, glow = -1, alpha = -1, textured = -1, texture = -1, uvTransform = -1, meshBounds = -1;
    GLint unlit = -1;
    int preparedView = -1;         // the view whose uniforms it holds
    uint32_t preparedLights = 0;   // which of that view's lights it holds, a bit each
};

struct OutlineProgram {
    GLuint id = 0;
    GLint model = -1, viewProjection = -1, centre = -1, width = -1, aspect = -1, color = -1;
};

// Depth only, through the surfaces' own vertex stage so that both passes put every
// fragment at exactly the same depth.
struct DepthProgram {
    GLuint id = 0;
    GLint model = -1, viewProjection = -1;
};

struct OverlayProgram {
    GLuint id = 0;
    GLint color = -1;
};

// Maximum lights a surface program reads, each one a cost to every fragment on a software
// renderer. A view keeps up to twenty, enough for every lamp down a long corridor; a draw
// passes only those whose lit box (its room, cut to its range) meets it, a few at most.
inline constexpr int MaxProgramLights = 20;

SurfaceProgram BuildSurfaceProgram();
SurfaceProgram BuildNightVisionProgram();
OutlineProgram BuildOutlineProgram();
OverlayProgram BuildOverlayProgram();
DepthProgram BuildDepthProgram();

} // namespace ng::gl
