#pragma once
// The OpenGL 3.3 core forward renderer: one lit, fogged pass per view over the level
// geometry and the mesh renderers. Views into render textures draw first, into their
// own framebuffers; the screen's after. In each view the opaque surfaces draw first (an
// outlined one over its grown shell), then the transparent ones back to front, blended,
// then the view's overlay colour; the interface is drawn last, over every view. A camera
// with replacement shading draws through the replacement's program for each render type.
// Needs a current context (through epoxy) for its whole life. Meshes are built on the GPU
// the first time their name shows and kept; the level geometry is uploaded again only
// when it is replaced, and always drawn in one call.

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
    int drawCalls = 0;  // every draw call of the frame, the interface's included
    int views = 0;      // views drawn (onto the screen or into a render texture)
    int worldDraws = 0; // draw calls of the level geometry: one per view that sees it
};

class GlRenderer final : public Renderer {
public:
    static constexpr int MaxLights = MaxProgramLights; // the nearest ones to each view are used

    explicit GlRenderer(const std::string& fontPath = DefaultFontPath);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders failed to build (logged); Draw then only clears.
    bool Ready() const { return surface.id && nightVision.id && outline.id && overlay.id; }
    void Draw(const RenderFrame& frame) override;
    const RenderStats& LastStats() const { return stats; }

private:
    // The program each surface kind draws with in a view; null: not drawn.
    struct Look {
        SurfaceProgram* opaque = nullptr;
        SurfaceProgram* collectible = nullptr;
        SurfaceProgram* transparent = nullptr;
        SurfaceProgram* other = nullptr;
        bool outlines = true;           // replacement looks draw no highlight
        bool replacementBright = false; // lit by the replacement brightness, not the player's
        SurfaceProgram* For(SurfaceKind kind) const;
    };

    void DrawView(const RenderFrame& frame, const CameraView& view);
    const Look& LookOf(const CameraView& view);
    void SortLights(const RenderFrame& frame, const CameraView& view);
    void Use(SurfaceProgram& program, const Look& look, const RenderFrame& frame, const CameraView& view);
    void DrawSurface(const SurfaceProgram& program, const RenderFrame& frame, const DrawItem& item, const GpuMesh& mesh);
    void DrawOutline(const DrawItem& item, const GpuMesh& mesh, float aspect);
    void DrawOverlay(Color color);
    void Elements(const GpuMesh& mesh);
    const GpuMesh& MeshNamed(const std::string& name);
    void UploadWorld(const WorldMeshView& world);

    SurfaceProgram surface, nightVision;
    OutlineProgram outline;
    OverlayProgram overlay;
    GLuint emptyVertexArray = 0; // the overlay's triangle needs no vertices, only a bound array
    Look ownLook, monsterVision;
    std::set<std::string, std::less<>> unknownLooks; // logged once each
    const SurfaceProgram* current = nullptr;
    int viewIndex = 0;                           // counts the views drawn, for SurfaceProgram::preparedView
    Matrix4 viewProjection;                      // of the view being drawn
    const std::string* currentTarget = nullptr;  // the render texture being drawn into
    GLsizei usedLights = 0;
    std::map<std::string, GpuMesh, std::less<>> meshes;
    GpuMesh world;
    uint64_t worldRevision = 0;
    GlRenderTargets targets;
    std::vector<int> lightOrder;       // reused each view
    std::vector<int> transparentOrder; // reused each view
    std::array<float, MaxLights * 4> lightPositionRange{};
    std::array<float, MaxLights * 3> lightColor{};
    RenderStats stats;
    GlUiPass ui;
};

} // namespace ng::gl
