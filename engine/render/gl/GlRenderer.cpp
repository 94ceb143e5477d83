#include "engine/render/gl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/gl/GlShader.h"

#include <algorithm>
#include <cmath>

namespace ng::gl {

namespace {

constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// Flat normals from the screen-space derivatives, turned toward the viewer: every mesh
// is two-sided and none carries normals yet. Light fades to nothing at its range; the
// fog (the falloff into darkness the game tunes) goes with the distance to the eye.
constexpr const char* FragmentSource = R"(#version 330 core
const int MaxLights = 32;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec4 uColor;
uniform int uLightCount;
uniform vec4 uLightPositionRange[MaxLights];
uniform vec3 uLightColor[MaxLights];
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFalloff;
uniform float uBrightness;
out vec4 fragColor;
void main() {
    vec3 toEye = uCameraPosition - vWorld;
    vec3 normal = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(normal, toEye) < 0.0) normal = -normal;
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPositionRange[i].xyz - vWorld;
        float distance = length(toLight);
        float reach = distance / uLightPositionRange[i].w;
        float fade = clamp(1.0 - reach * reach, 0.0, 1.0);
        light += uLightColor[i] * max(dot(normal, toLight / max(distance, 1e-4)), 0.0) * fade * fade;
    }
    vec3 lit = uColor.rgb * light * uBrightness;
    float fog = 1.0 - exp(-uFalloff * length(toEye));
    fragColor = vec4(mix(lit, uFogColor, clamp(fog, 0.0, 1.0)), 1.0);
}
)";

GpuMesh Upload(const Vector3* positions, size_t vertexCount, const uint32_t* indices, size_t indexCount) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vector3)), positions, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t)), indices, GL_STATIC_DRAW);
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(indexCount);
    return mesh;
}

void Release(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    mesh = {};
}

bool Seen(uint32_t cullingMask, int layer) { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

} // namespace

GlRenderer::GlRenderer(const std::string& fontPath) : ui(fontPath) {
    static_assert(sizeof(Vector3) == 3 * sizeof(float), "positions are uploaded as packed floats");
    program = BuildProgram(VertexSource, FragmentSource);
    if (!program) return;
    const auto at = [this](const char* name) { return glGetUniformLocation(program, name); };
    uniforms.model = at("uModel");
    uniforms.viewProjection = at("uViewProjection");
    uniforms.cameraPosition = at("uCameraPosition");
    uniforms.color = at("uColor");
    uniforms.lightCount = at("uLightCount");
    uniforms.lightPositionRange = at("uLightPositionRange");
    uniforms.lightColor = at("uLightColor");
    uniforms.ambient = at("uAmbient");
    uniforms.fogColor = at("uFogColor");
    uniforms.falloff = at("uFalloff");
    uniforms.brightness = at("uBrightness");
}

GlRenderer::~GlRenderer() {
    for (auto& [name, mesh] : meshes) Release(mesh);
    if (world.vertexArray) Release(world);
    if (program) glDeleteProgram(program);
}

const GpuMesh& GlRenderer::MeshNamed(const std::string& name) {
    if (const auto it = meshes.find(name); it != meshes.end()) return it->second;
    const MeshData data = ProceduralMesh::Build(ProceduralMesh::RecipeFor(name));
    return meshes.emplace(name, Upload(data.positions.data(), data.positions.size(), data.indices.data(), data.indices.size()))
        .first->second;
}

void GlRenderer::UploadWorld(const WorldMeshView& view) {
    if (view.revision == worldRevision && world.vertexArray) return;
    if (world.vertexArray) Release(world);
    world = Upload(view.vertices->data(), view.vertices->size(), view.indices->data(), view.indices->size());
    worldRevision = view.revision;
}

void GlRenderer::UploadLights(const RenderFrame& frame, const CameraView& view) {
    lightOrder.resize(frame.lights.size());
    for (size_t i = 0; i < lightOrder.size(); ++i) lightOrder[i] = static_cast<int>(i);
    const size_t used = std::min<size_t>(lightOrder.size(), MaxLights);
    // The lights whose reach comes nearest to the eye matter most.
    const auto reachGap = [&](int index) {
        const LightView& light = frame.lights[static_cast<size_t>(index)];
        return Vector3::Distance(light.position, view.position) - light.range;
    };
    std::partial_sort(lightOrder.begin(), lightOrder.begin() + static_cast<std::ptrdiff_t>(used), lightOrder.end(),
                      [&](int a, int b) { return reachGap(a) < reachGap(b); });
    for (size_t i = 0; i < used; ++i) {
        const LightView& light = frame.lights[static_cast<size_t>(lightOrder[i])];
        lightPositionRange[i * 4 + 0] = light.position.x;
        lightPositionRange[i * 4 + 1] = light.position.y;
        lightPositionRange[i * 4 + 2] = light.position.z;
        lightPositionRange[i * 4 + 3] = std::max(light.range, 1e-3f);
        lightColor[i * 3 + 0] = light.color.r;
        lightColor[i * 3 + 1] = light.color.g;
        lightColor[i * 3 + 2] = light.color.b;
    }
    const auto count = static_cast<GLsizei>(used);
    glUniform1i(uniforms.lightCount, count);
    if (count > 0) {
        glUniform4fv(uniforms.lightPositionRange, count, lightPositionRange.data());
        glUniform3fv(uniforms.lightColor, count, lightColor.data());
    }
}

void GlRenderer::DrawView(const RenderFrame& frame, const CameraView& view) {
    const auto x = static_cast<GLint>(std::lround(view.rect.x * static_cast<float>(frame.surfaceWidth)));
    const auto y = static_cast<GLint>(std::lround(view.rect.y * static_cast<float>(frame.surfaceHeight)));
    const auto width = static_cast<GLsizei>(std::lround(view.rect.width * static_cast<float>(frame.surfaceWidth)));
    const auto height = static_cast<GLsizei>(std::lround(view.rect.height * static_cast<float>(frame.surfaceHeight)));
    if (width <= 0 || height <= 0) return;
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    if (!program) return;

    glUseProgram(program);
    const Matrix4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform3f(uniforms.cameraPosition, view.position.x, view.position.y, view.position.z);
    glUniform3f(uniforms.ambient, frame.look.ambient.r, frame.look.ambient.g, frame.look.ambient.b);
    glUniform3f(uniforms.fogColor, frame.look.falloffColor.r, frame.look.falloffColor.g, frame.look.falloffColor.b);
    glUniform1f(uniforms.falloff, frame.look.falloffFactor);
    glUniform1f(uniforms.brightness, frame.look.brightness);
    UploadLights(frame, view);

    if (frame.world.vertices && !frame.world.indices->empty() && Seen(view.cullingMask, frame.world.layer)) {
        UploadWorld(frame.world);
        glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, frame.world.model.Data());
        glUniform4f(uniforms.color, frame.world.color.r, frame.world.color.g, frame.world.color.b, frame.world.color.a);
        glBindVertexArray(world.vertexArray);
        glDrawElements(GL_TRIANGLES, world.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    for (const DrawItem& item : frame.draws) {
        if (!Seen(view.cullingMask, item.layer)) continue;
        const GpuMesh& mesh = MeshNamed(*item.mesh);
        glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, item.model.Data());
        glUniform4f(uniforms.color, item.color.r, item.color.g, item.color.b, item.color.a);
        glBindVertexArray(mesh.vertexArray);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

void GlRenderer::Draw(const RenderFrame& frame) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE); // the level's triangles are two-sided
    if (frame.cameras.empty()) {
        // Nothing looks at the scene: black, as an empty screen is.
        glViewport(0, 0, frame.surfaceWidth, frame.surfaceHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ui.Draw(frame);
        return;
    }
    for (const CameraView& view : frame.cameras) DrawView(frame, view);
    ui.Draw(frame);
}

} // namespace ng::gl
