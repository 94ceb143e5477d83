#pragma once
// The OpenGL 3.3 core forward renderer: one lit, fogged pass per view over the level
// geometry and the mesh renderers. Needs a current context (through epoxy) for its whole
// life. Meshes are built on the GPU the first time their name shows and kept; the level
// geometry is uploaded again only when it is replaced. The interface is drawn last, over
// every view.

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlUiPass.h"

#include <epoxy/gl.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ng::gl {

struct GpuMesh {
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
};

class GlRenderer final : public Renderer {
public:
    static constexpr int MaxLights = 32; // the nearest ones to each view are used

    explicit GlRenderer(const std::string& fontPath = DefaultFontPath);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders failed to build (logged); Draw then only clears.
    bool Ready() const { return program != 0; }
    void Draw(const RenderFrame& frame) override;

private:
    struct Uniforms {
        GLint model = -1, viewProjection = -1, cameraPosition = -1, color = -1, lightCount = -1;
        GLint lightPositionRange = -1, lightColor = -1, ambient = -1, fogColor = -1, falloff = -1, brightness = -1;
    };

    void DrawView(const RenderFrame& frame, const CameraView& view);
    void UploadLights(const RenderFrame& frame, const CameraView& view);
    const GpuMesh& MeshNamed(const std::string& name);
    void UploadWorld(const WorldMeshView& world);

    GLuint program = 0;
    Uniforms uniforms;
    std::map<std::string, GpuMesh, std::less<>> meshes;
    GpuMesh world;
    uint64_t worldRevision = 0;
    std::vector<int> lightOrder; // reused each view
    std::array<float, MaxLights * 4> lightPositionRange{};
    std::array<float, MaxLights * 3> lightColor{};
    GlUiPass ui;
};

} // namespace ng::gl
