#pragma once
// The OpenGL 3.3 core forward renderer: one lit, fogged pass per view over the mesh
// renderers and the sections of static meshes. Views into render textures draw first, into their
// own framebuffers; the screen's after. In each view the opaque surfaces draw first (an
// outlined one over its grown shell), then the transparent ones back to front, blended,
// then the view's overlay colour; the interface is drawn last, over every view. A camera
// with replacement shading draws through the replacement's program for each render type.
// Needs a current context (through epoxy) for its whole life. Named meshes are built on
// the GPU the first time their name shows and kept; a static mesh is uploaded once per
// revision and freed when it leaves the frame, and each of its sections is one draw call.
// Lights: a view keeps those that can reach what it shows through the fog, nearest first,
// and each draw is lit only by those of them that reach its bounds, at most as many as the
// frame's quality allows. Below full render scale the views meant for the screen draw into
// a smaller target of their own, which is then stretched (filtered) over the screen; the
// interface draws after that at the screen's own size, so its text and icons stay sharp.

#include "engine/render/BoundingBox.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlPrograms.h"
#include "engine/render/gl/GlRenderTargets.h"
#include "engine/render/gl/GlUiPass.h"

#include <epoxy/gl.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ng::gl {

// What the last frame cost the driver.
struct RenderStats {
    int drawCalls = 0;  // every lit or flat draw call of the frame, the interface's included
    int depthDraws = 0; // draw calls of the depth pass that comes before each view's lit one
    int views = 0;      // views drawn (onto the screen or into a render texture)
    int sectionDraws = 0; // draw calls of static mesh sections (the level's surfaces), all views
};

class GlRenderer final : public Renderer {
public:
    static constexpr int MaxLights = MaxProgramLights; // per view, the nearest of those in reach
    static_assert(MaxLights <= 32, "a draw's lights are a bit set over the view's");

    explicit GlRenderer(const std::string& fontPath = DefaultFontPath);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders failed to build (logged); Draw then only clears.
    bool Ready() const { return surface.id && nightVision.id && outline.id && overlay.id && depthOnly.id; }
    void Draw(const RenderFrame& frame) override;
    const RenderStats& LastStats() const { return stats; }
    // Where the views meant for the screen and the interface are drawn: the window (0), or
    // a framebuffer of the frame's surface size, as a capture larger than the window draws.
    void SetScreenFramebuffer(GLuint framebuffer) { screenFramebuffer = framebuffer; }

private:
    // The program each surface kind draws with in a view; null: not drawn.
    struct Look {
        SurfaceProgram* opaque = nullptr;
        SurfaceProgram* collectible = nullptr;
        SurfaceProgram* transparent = nullptr;
        SurfaceProgram* other = nullptr;
        bool outlines = true;           // replacement looks draw no highlight
        bool replacementBright = false; // lit by the replacement brightness, not the player's
        bool fogHidesFar = true;        // false: the look keeps far surfaces in sight, and their lights
        SurfaceProgram* For(SurfaceKind kind) const;
    };

    // What a draw item draws: a whole named mesh or a run of a static one's indices, with
    // the local box a texture is laid over.
    struct Shape {
        const GpuMesh* mesh = nullptr;
        GLsizei firstIndex = 0, indexCount = 0;
        Vector3 centre, size;
    };
    struct UploadedMesh {
        uint64_t revision = 0;
        GpuMesh mesh;
    };

    void SyncStaticMeshes(const RenderFrame& frame);
    void ResolveShapes(const RenderFrame& frame);
    void DrawView(const RenderFrame& frame, const CameraView& view);
    // Where this frame's screen views draw: the screen, or the scaled target (cleared).
    void BeginScreenViews(const RenderFrame& frame);
    void EndScreenViews(const RenderFrame& frame);
    const Look& LookOf(const CameraView& view);
    void SelectViewLights(const RenderFrame& frame, const CameraView& view, const Look& look, const Frustum& seen);
    uint32_t LightsReaching(const RenderFrame& frame, const BoundingBox& box) const;
    void Use(SurfaceProgram& program, const Look& look, const RenderFrame& frame, const CameraView& view);
    void UseLights(SurfaceProgram& program, const RenderFrame& frame, uint32_t lights);
    void DrawItemNow(SurfaceProgram& program, const Look& look, const RenderFrame& frame, const CameraView& view, size_t index);
    void DrawSurface(const SurfaceProgram& program, const RenderFrame& frame, const DrawItem& item, const Shape& shape);
    void DrawOutline(const DrawItem& item, const Shape& shape, float aspect);
    void DrawOverlay(Color color);
    void DrawDepth(const RenderFrame& frame);
    void Elements(const Shape& shape);
    static void Draw(const Shape& shape); // uncounted
    const GpuMesh& MeshNamed(const std::string& name);

    SurfaceProgram surface, nightVision;
    OutlineProgram outline;
    OverlayProgram overlay;
    DepthProgram depthOnly;
    GLuint emptyVertexArray = 0; // the overlay's triangle needs no vertices, only a bound array
    Look ownLook, monsterVision;
    std::set<std::string, std::less<>> unknownLooks; // logged once each
    const SurfaceProgram* current = nullptr;
    int viewIndex = 0;                           // counts the views drawn, for SurfaceProgram::preparedView
    Matrix4 viewProjection;                      // of the view being drawn
    const std::string* currentTarget = nullptr;  // the render texture being drawn into
    std::map<std::string, GpuMesh, std::less<>> meshes;
    std::vector<UploadedMesh> uploaded; // one per static mesh of the last frame
    GlRenderTargets targets;
    // Reused from frame to frame, so that a steady frame allocates nothing:
    std::vector<size_t> frameMeshes;     // the frame's static meshes, into `uploaded`
    std::vector<Shape> shapes;           // per draw item
    std::vector<BoundingBox> worldBoxes; // per draw item, world space
    std::vector<int> viewLights;         // the view's lights, into the frame's, nearest first
    std::vector<int> transparentOrder;
    std::vector<int> drawnOpaque; // this view's opaque draws, depth first and then lit
    std::array<float, MaxLights * 4> lightSphere{};
    std::array<float, MaxLights * 3> lightColor{};
    std::array<float, MaxLights * 3> lightLow{}, lightHigh{};
    std::array<BoundingBox, MaxLights> viewLitBoxes{}; // of viewLights, in their order
    RenderStats stats;
    GLuint screenFramebuffer = 0;
    GlRenderTargets scaledViews;       // the screen's views below full render scale
    const RenderTarget* scaledTarget = nullptr; // this frame's, null: the views draw onto the screen
    GlUiPass ui;
};

} // namespace ng::gl
