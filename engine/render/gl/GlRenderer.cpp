#include "engine/render/gl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/ProceduralMesh.h"

#include <algorithm>
#include <cmath>

namespace ng::gl {

namespace {

constexpr Color OutlineColor = {1.0f, 0.86f, 0.35f, 1};
// An outline width is this many clip units of the view's height (2 units in all), so the
// highlight's largest width (0.007) is a rim of about 2% of the view's height.
constexpr float OutlineClipPerWidth = 6;
// The one replacement look the renderer has, and the material key it is chosen by.
constexpr std::string_view MonsterVisionLook = "MonsterVision";
constexpr std::string_view ReplacementKey = "RenderType";

bool Seen(uint32_t cullingMask, int layer) { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

Vector3 TranslationOf(const Matrix4& model) { return {model.At(0, 3), model.At(1, 3), model.At(2, 3)}; }

} // namespace

SurfaceProgram* GlRenderer::Look::For(SurfaceKind kind) const {
    switch (kind) {
    case SurfaceKind::Opaque: return opaque;
    case SurfaceKind::Collectible: return collectible;
    case SurfaceKind::Transparent: return transparent;
    case SurfaceKind::Other: return other;
    }
    return nullptr;
}

GlRenderer::GlRenderer(const std::string& fontPath) : ui(fontPath) {
    surface = BuildSurfaceProgram();
    nightVision = BuildNightVisionProgram();
    outline = BuildOutlineProgram();
    overlay = BuildOverlayProgram();
    glGenVertexArrays(1, &emptyVertexArray);
    ownLook = {&surface, &surface, &surface, &surface, true, false};
    // Unknown render types are left out, as a replacement by type does.
    monsterVision = {&nightVision, &nightVision, &nightVision, nullptr, false, true};
}

GlRenderer::~GlRenderer() {
    for (auto& [name, mesh] : meshes) Release(mesh);
    if (world.vertexArray) Release(world);
    glDeleteVertexArrays(1, &emptyVertexArray);
    for (GLuint program : {surface.id, nightVision.id, outline.id, overlay.id}) {
        if (program) glDeleteProgram(program);
    }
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

const GlRenderer::Look& GlRenderer::LookOf(const CameraView& view) {
    if (!view.replacementShader) return ownLook;
    const bool byRenderType = view.replacementTag && *view.replacementTag == ReplacementKey;
    if (*view.replacementShader == MonsterVisionLook && byRenderType) return monsterVision;
    if (unknownLooks.find(*view.replacementShader) == unknownLooks.end()) {
        Log::Warning("camera: no replacement look \"" + *view.replacementShader + "\" by \"" +
                     (view.replacementTag ? *view.replacementTag : std::string()) + "\", drawn with the materials' own look");
        unknownLooks.emplace(*view.replacementShader);
    }
    return ownLook;
}

void GlRenderer::SortLights(const RenderFrame& frame, const CameraView& view) {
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
    usedLights = static_cast<GLsizei>(used);
}

void GlRenderer::Use(SurfaceProgram& program, const Look& look, const RenderFrame& frame, const CameraView& view) {
    if (current != &program) {
        glUseProgram(program.id);
        current = &program;
    }
    if (program.preparedView == viewIndex) return;
    // The view's own values, once per program and view.
    program.preparedView = viewIndex;
    const FrameLook& globals = frame.look;
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform3f(program.cameraPosition, view.position.x, view.position.y, view.position.z);
    glUniform3f(program.ambient, globals.ambient.r, globals.ambient.g, globals.ambient.b);
    glUniform3f(program.fogColor, globals.falloffColor.r, globals.falloffColor.g, globals.falloffColor.b);
    glUniform1f(program.falloff, globals.falloffFactor);
    glUniform1f(program.brightness, look.replacementBright ? globals.replacementBrightness : globals.brightness);
    glUniform1f(program.desaturation, globals.desaturation);
    glUniform1i(program.lightCount, usedLights);
    if (usedLights > 0) {
        glUniform4fv(program.lightPositionRange, usedLights, lightPositionRange.data());
        glUniform3fv(program.lightColor, usedLights, lightColor.data());
    }
}

void GlRenderer::Elements(const GpuMesh& mesh) {
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
}

void GlRenderer::DrawSurface(const SurfaceProgram& program, const RenderFrame& frame, const DrawItem& item, const GpuMesh& mesh) {
    glUniformMatrix4fv(program.model, 1, GL_FALSE, item.model.Data());
    glUniform4f(program.color, item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1f(program.glow, item.kind == SurfaceKind::Collectible ? frame.look.collectibleBlink : 0.0f);
    glUniform1f(program.alpha, item.kind == SurfaceKind::Transparent ? frame.look.transparency : 1.0f);
    glUniform1i(program.unlit, item.unlit ? 1 : 0);
    // A camera never samples the texture it is drawing into.
    GLuint texture = 0;
    if (item.texture && !(currentTarget && *currentTarget == *item.texture)) texture = targets.TextureOf(*item.texture);
    glUniform1i(program.textured, texture ? 1 : 0);
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform4f(program.uvTransform, item.uvOffset[0], item.uvOffset[1], item.uvScale[0], item.uvScale[1]);
        glUniform4f(program.meshBounds, mesh.centre.x, mesh.centre.y, mesh.size.x, mesh.size.y);
    }
    Elements(mesh);
}

void GlRenderer::DrawOutline(const DrawItem& item, const GpuMesh& mesh, float aspect) {
    glUseProgram(outline.id);
    current = nullptr;
    glUniformMatrix4fv(outline.model, 1, GL_FALSE, item.model.Data());
    glUniformMatrix4fv(outline.viewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform3f(outline.centre, mesh.centre.x, mesh.centre.y, mesh.centre.z);
    glUniform1f(outline.width, item.outlineWidth * OutlineClipPerWidth);
    glUniform1f(outline.aspect, aspect);
    glUniform4f(outline.color, OutlineColor.r, OutlineColor.g, OutlineColor.b, OutlineColor.a);
    glDepthMask(GL_FALSE);
    Elements(mesh);
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawOverlay(Color color) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(overlay.id);
    current = nullptr;
    glUniform4f(overlay.color, color.r, color.g, color.b, std::min(color.a, 1.0f));
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void GlRenderer::DrawView(const RenderFrame& frame, const CameraView& view) {
    if (view.targetTexture) {
        const RenderTarget* target = targets.Ensure(*view.targetTexture, view.targetWidth, view.targetHeight);
        if (!target) return;
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const auto across = static_cast<float>(view.targetWidth), down = static_cast<float>(view.targetHeight);
    const auto x = static_cast<GLint>(std::lround(view.rect.x * across));
    const auto y = static_cast<GLint>(std::lround(view.rect.y * down));
    const auto width = static_cast<GLsizei>(std::lround(view.rect.width * across));
    const auto height = static_cast<GLsizei>(std::lround(view.rect.height * down));
    if (width <= 0 || height <= 0) return;
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    ++stats.views;
    if (!Ready()) return;

    ++viewIndex;
    current = nullptr;
    currentTarget = view.targetTexture;
    viewProjection = view.projection * view.view;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    SortLights(frame, view);
    const Look& look = LookOf(view);

    if (frame.world.vertices && !frame.world.indices->empty() && Seen(view.cullingMask, frame.world.layer) && look.opaque) {
        UploadWorld(frame.world);
        Use(*look.opaque, look, frame, view);
        const DrawItem level{frame.world.model, nullptr, frame.world.color, frame.world.layer};
        DrawSurface(*look.opaque, frame, level, world);
        ++stats.worldDraws;
    }
    transparentOrder.clear();
    for (size_t i = 0; i < frame.draws.size(); ++i) {
        const DrawItem& item = frame.draws[i];
        SurfaceProgram* program = look.For(item.kind);
        if (!program || !Seen(view.cullingMask, item.layer)) continue;
        if (item.kind == SurfaceKind::Transparent) {
            transparentOrder.push_back(static_cast<int>(i));
            continue;
        }
        const GpuMesh& mesh = MeshNamed(*item.mesh);
        if (look.outlines && item.outlineWidth > 0) DrawOutline(item, mesh, aspect);
        Use(*program, look, frame, view);
        DrawSurface(*program, frame, item, mesh);
    }
    if (!transparentOrder.empty()) {
        // Back to front, so nearer glass blends over what lies behind it.
        const auto distance = [&](int index) {
            return Vector3::SqrDistance(TranslationOf(frame.draws[static_cast<size_t>(index)].model), view.position);
        };
        std::sort(transparentOrder.begin(), transparentOrder.end(), [&](int a, int b) { return distance(a) > distance(b); });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (int index : transparentOrder) {
            const DrawItem& item = frame.draws[static_cast<size_t>(index)];
            SurfaceProgram& program = *look.transparent;
            Use(program, look, frame, view);
            DrawSurface(program, frame, item, MeshNamed(*item.mesh));
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    if (view.overlay.a > 0) DrawOverlay(view.overlay);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlRenderer::Draw(const RenderFrame& frame) {
    stats = {};
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE); // the level's triangles are two-sided
    if (frame.cameras.empty()) {
        // Nothing looks at the scene: black, as an empty screen is.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frame.surfaceWidth, frame.surfaceHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        for (const CameraView& view : frame.cameras) DrawView(frame, view);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    stats.drawCalls += ui.Draw(frame);
}

} // namespace ng::gl
