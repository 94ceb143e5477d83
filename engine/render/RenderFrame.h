#pragma once
// What one frame shows, gathered from the scenes for a backend to draw: the views (those
// into render textures first, then those onto the screen, each in depth order), the
// lights that are on, the meshes that are visible (named ones and the sections of static
// ones), the global look (fog falloff, greying, brightness, blink) and the interface on top. Vectors
// keep their capacity from frame to frame, so gathering a steady scene allocates nothing.
// Names are pointers to the components' own strings, alive for the frame.

#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/StaticMesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ng {

struct CameraView {
    Matrix4 view;
    Matrix4 projection;
    Vector3 position;
    ViewportRect rect;
    Color clearColor;
    float depth = 0;
    uint32_t cullingMask = 0xFFFFFFFFu;
    const std::string* targetTexture = nullptr;     // null: the screen
    int targetWidth = 0, targetHeight = 0;          // pixels of the surface or texture drawn into
    const std::string* replacementShader = nullptr; // null: the materials' own look
    const std::string* replacementTag = nullptr;
    Color overlay = Color::Clear(); // laid over the view once drawn; alpha 0: nothing
    BoundingBox visibleVolume = BoundingBox::Everywhere(); // what lies wholly outside is not drawn
};

struct LightView {
    Vector3 position;
    Color color;     // already multiplied by the intensity
    float range = 8; // metres
    BoundingBox volume = BoundingBox::Everywhere(); // the light's own box of the world
};

// How a surface is drawn, from its material's render type.
enum class SurfaceKind { Opaque, Collectible, Transparent, Other };

// The geometry of a static mesh, owned by its component; `revision` tells a backend
// whether what it uploaded is still current.
struct StaticMeshView {
    const std::vector<Vector3>* vertices = nullptr;
    const std::vector<uint32_t>* indices = nullptr;
    uint64_t revision = 0;
};

// One draw: a named mesh, or (with `section` set) a section of one of the frame's static
// meshes, in either case with its material's look.
struct DrawItem {
    Matrix4 model;
    const std::string* mesh = nullptr; // the renderer's own name; null for a section
    const StaticMeshSection* section = nullptr;
    int staticMesh = -1; // the section's mesh in RenderFrame::staticMeshes
    Color color;
    int layer = 0;
    SurfaceKind kind = SurfaceKind::Opaque;
    const std::string* renderType = nullptr;
    const std::string* texture = nullptr; // null: untextured
    float uvOffset[2] = {0, 0}, uvScale[2] = {1, 1};
    float outlineWidth = 0; // 0: no outline
    bool unlit = false;
};

struct FrameLook {
    float falloffFactor = 0; // fog density per metre
    Color falloffColor;
    float brightness = 1;
    Color ambient;
    float desaturation = 0;          // greying near the eye, growing toward the fog
    float collectibleBlink = 0;     // glow added to collectibles, 0..0.6
    float transparency = 1;         // opacity factor of transparent surfaces
    float replacementBrightness = 1; // gain of the replacement looks (night vision)
};

// One thing the interface draws over the views, in pixels from the top-left corner;
// the list is in drawing order, the last on top.
enum class UiDrawKind { Quad, Cross, Text };
enum class UiTextAlign { Left, Centre, Right };
enum class UiTextVerticalAlign { Top, Middle, Bottom };

// One line of a text, laid out: bytes [begin, begin + length) of the text's string, set
// from `x` along a baseline at `baseline`, `width` pixels long.
struct UiTextLine {
    uint32_t begin = 0, length = 0;
    float x = 0, baseline = 0, width = 0;
};

struct UiDraw {
    UiDrawKind kind = UiDrawKind::Quad;
    float x = 0, y = 0, width = 0, height = 0;
    Color color;
    const std::string* text = nullptr; // Text: the widget's own string, alive for the frame
    float fontSize = 0;                // Text: the whole pixel size its lines are set in
    UiTextAlign align = UiTextAlign::Centre;
    uint32_t firstLine = 0, lineCount = 0; // Text: its lines in RenderFrame::textLines
};

struct RenderFrame {
    int surfaceWidth = 0, surfaceHeight = 0; // pixels
    std::vector<CameraView> cameras;         // lowest depth first
    std::vector<LightView> lights;
    std::vector<StaticMeshView> staticMeshes;
    std::vector<DrawItem> draws;
    FrameLook look;
    RenderQuality quality; // what the backend may spend on the views
    std::vector<UiDraw> ui; // drawn after every view
    std::vector<UiTextLine> textLines; // the lines of the texts in `ui`, laid out with them
};

} // namespace ng
