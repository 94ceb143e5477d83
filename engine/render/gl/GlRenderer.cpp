/*
 * Draws a whole RenderFrame with GL. Draw first brings the static meshes on the GPU in line with
 * the frame and resolves every draw item to a shape and a world box, stored at the item's own
 * index in frame.draws. Each camera then clears its rectangle, picks its lights and draws depth,
 * opaque surfaces, transparent ones and its overlay; the interface comes last, on the screen.
 * Uniform writes are spared by remembering the program in use and, inside each surface program,
 * the view and the lights it was last given, so code that switches programs must keep those notes
 * true.
 */
#include "engine/render/gl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/LightSelection.h"
#include "engine/render/ProceduralMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ng::gl {

namespace {

constexpr Color OutlineColor = {1.0f, 0.86f, 0.35f, 1};
// An outline width is this many clip units of the view's height (2 units in all), so the
// highlight's largest width (0.007) is a rim of about 2% of the view's height.
constexpr float OutlineClipPerWidth = 6;
// The one replacement look the renderer has, and the material key it is chosen by.
constexpr std::string_view MonsterVisionLook = "MonsterVision";
constexpr std::string_view ReplacementKey = "RenderType";
// Looked up in scaledViews, not in the cameras' targets, so a render texture of the same name
// cannot clash with it.
const std::string ScaledViewsTarget = "scaled views";

// A layer outside 0 to 31 has no bit in the mask and is never seen; testing it first also keeps
// the shift defined. A mask of 5 shows layers 0 and 2.
bool Seen(uint32_t cullingMask, int layer) { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

} // namespace

// Null means the look leaves that kind out; DrawView skips such items before it dereferences the
// result.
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
    depthOnly = BuildDepthProgram();
    glGenVertexArrays(1, &emptyVertexArray);
    // Both looks hold the addresses of this object's own programs, so a copied or moved renderer
    // would still point at the programs of the first one.
    ownLook = {&surface, &surface, &surface, &surface, true, false, true};
    // Unknown render types are left out, as a replacement by type does. Its fog only dims
    // the far end of the house, so far lamps still show.
    monsterVision = {&nightVision, &nightVision, &nightVision, nullptr, false, true, false};
}

// The GL context must still be current here, as every delete goes to it.
GlRenderer::~GlRenderer() {
    for (auto& [name, mesh] : meshes) Release(mesh);
    for (UploadedMesh& mesh : uploaded) Release(mesh.mesh);
    glDeleteVertexArrays(1, &emptyVertexArray);
    for (GLuint program : {surface.id, nightVision.id, outline.id, overlay.id, depthOnly.id}) {
        if (program) glDeleteProgram(program);
    }
}

// Builds and uploads a mesh the first time its name is asked for and keeps it until the renderer
// dies. ResolveShapes holds pointers to these entries while it adds further names, so the
// container must not move its elements as it grows.
const GpuMesh& GlRenderer::MeshNamed(const std::string& name) {
    if (const auto it = meshes.find(name); it != meshes.end()) return it->second;
    const MeshData data = ProceduralMesh::Build(ProceduralMesh::RecipeFor(name));
    return meshes.emplace(name, Upload(data.positions.data(), data.positions.size(), data.indices.data(), data.indices.size()))
        .first->second;
}

// The revision alone tells whether a mesh is already uploaded: changed geometry under an old
// revision would go on showing the old buffers. Afterwards frameMeshes[n] is the slot in uploaded
// of the frame's n-th static mesh.
void GlRenderer::SyncStaticMeshes(const RenderFrame& frame) {
    const auto inFrame = [&](uint64_t revision) {
        return std::any_of(frame.staticMeshes.begin(), frame.staticMeshes.end(),
                           [&](const StaticMeshView& mesh) { return mesh.revision == revision; });
    };
    // Those gone from the frame (destroyed, disabled or replaced) give their memory back.
    for (size_t i = 0; i < uploaded.size();) {
        if (inFrame(uploaded[i].revision)) {
            ++i;
            continue;
        }
        Release(uploaded[i].mesh);
        // The last entry fills the hole, and i stays put so that the moved one is checked too.
        // With A, B, C and A gone, the list becomes C, B and C is tested next. Copying the entry
        // copies only handles, so nothing is uploaded again.
        uploaded[i] = uploaded.back();
        uploaded.pop_back();
    }
    frameMeshes.clear();
    for (const StaticMeshView& mesh : frame.staticMeshes) {
        // Meshes that share a revision find the same slot and so share one upload.
        size_t at = 0;
        while (at < uploaded.size() && uploaded[at].revision != mesh.revision) ++at;
        if (at == uploaded.size()) {
            uploaded.push_back({mesh.revision, Upload(mesh.vertices->data(), mesh.vertices->size(), mesh.indices->data(),
                                                      mesh.indices->size())});
        }
        // A slot number is kept, not a pointer, since a later push_back may move the entries.
        frameMeshes.push_back(at);
    }
}

// Must run after SyncStaticMeshes: sections reach their mesh through frameMeshes, and the pointers
// taken into uploaded hold only until the next sync changes it.
void GlRenderer::ResolveShapes(const RenderFrame& frame) {
    shapes.clear();
    worldBoxes.clear();
    for (const DrawItem& item : frame.draws) {
        Shape shape;
        if (item.section) {
            shape.mesh = &uploaded[frameMeshes[static_cast<size_t>(item.staticMesh)]].mesh;
            shape.firstIndex = static_cast<GLsizei>(item.section->firstIndex);
            shape.indexCount = static_cast<GLsizei>(item.section->indexCount);
            // The section's own bounds, not the whole mesh's, so an outline grows from the
            // section's middle and a texture spans just the section.
            shape.centre = item.section->bounds.Centre();
            shape.size = item.section->bounds.high - item.section->bounds.low;
        } else {
            // An item without a section must name a mesh.
            const GpuMesh& mesh = MeshNamed(*item.mesh);
            shape = {&mesh, 0, mesh.indexCount, mesh.centre, mesh.size};
        }
        shapes.push_back(shape);
        const Vector3 half = shape.size * 0.5f;
        worldBoxes.push_back(BoundingBox{shape.centre - half, shape.centre + half}.Transformed(item.model));
    }
}

// An unknown replacement is drawn like an ordinary view. The warning is remembered by the shader's
// name alone, so the same name with a second tag stays quiet.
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

// Fills viewLights with indices into frame.lights and viewLitBoxes with their boxes in the same
// order. Lights beyond the fog's reach are of no use to a look whose fog hides the distance; the
// other look sets no such limit. The cap is at least 1, even when the quality setting asks for 0.
void GlRenderer::SelectViewLights(const RenderFrame& frame, const CameraView& view, const Look& look, const Frustum& seen) {
    const float reach = look.fogHidesFar ? FogReach(frame.look.falloffFactor) : std::numeric_limits<float>::infinity();
    const size_t cap = static_cast<size_t>(std::clamp(frame.quality.maxLights, 1, MaxLights));
    SelectLights(frame.lights, seen, view.position, reach, cap, viewLights, view.visibleVolume);
    for (size_t i = 0; i < viewLights.size(); ++i) viewLitBoxes[i] = LitBox(frame.lights[static_cast<size_t>(viewLights[i])]);
}

// Bit i stands for viewLights[i], not frame.lights[i], so a mask means something only within the
// current view. Lights 0 and 2 reaching the box give 5. The box must meet both the light's lit box
// and its range; at exactly the range the shader's fade is 0, hence the strict comparison.
uint32_t GlRenderer::LightsReaching(const RenderFrame& frame, const BoundingBox& box) const {
    uint32_t reaching = 0;
    for (size_t i = 0; i < viewLights.size(); ++i) {
        const LightView& light = frame.lights[static_cast<size_t>(viewLights[i])];
        if (viewLitBoxes[i].Overlaps(box) && box.SqrDistanceTo(light.position) < light.range * light.range) reaching |= 1u << i;
    }
    return reaching;
}

// Makes the program current and, the first time in a view, gives it the view's values. It has to
// come before UseLights and DrawSurface, whose uniforms go to whichever program is in use.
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
    glUniform1f(program.desaturation, frame.quality.desaturation ? globals.desaturation : 0.0f);
    glUniform1i(program.lightCount, 0);
    // Matches the light count of 0 just set. The bits mean other lights in every view, so a mask
    // left from the last one could pass for the right set and skip the upload.
    program.preparedLights = 0;
}

// Packs the chosen lights to the front of the arrays: mask 5 puts lights 0 and 2 in slots 0 and 1
// with a count of 2. The shader stops at the count, so older values in later slots are never read.
void GlRenderer::UseLights(SurfaceProgram& program, const RenderFrame& frame, uint32_t lights) {
    if (program.preparedLights == lights) return;
    program.preparedLights = lights;
    GLsizei count = 0;
    for (size_t i = 0; i < viewLights.size(); ++i) {
        if (!((lights >> i) & 1u)) continue;
        const LightView& light = frame.lights[static_cast<size_t>(viewLights[i])];
        const auto at = static_cast<size_t>(count++);
        lightSphere[at * 4 + 0] = light.position.x;
        lightSphere[at * 4 + 1] = light.position.y;
        lightSphere[at * 4 + 2] = light.position.z;
        // A range of 4 gives 0.0625: at distance 2 the shader's fade is 1 - 4 * 0.0625 = 0.75, at
        // distance 4 it is 0.
        lightSphere[at * 4 + 3] = 1 / (light.range * light.range); // selected lights have a range above 0
        lightColor[at * 3 + 0] = light.color.r;
        lightColor[at * 3 + 1] = light.color.g;
        lightColor[at * 3 + 2] = light.color.b;
        const BoundingBox& lit = viewLitBoxes[i];
        lightLow[at * 3 + 0] = lit.low.x;
        lightLow[at * 3 + 1] = lit.low.y;
        lightLow[at * 3 + 2] = lit.low.z;
        lightHigh[at * 3 + 0] = lit.high.x;
        lightHigh[at * 3 + 1] = lit.high.y;
        lightHigh[at * 3 + 2] = lit.high.z;
    }
    glUniform1i(program.lightCount, count);
    if (count > 0) {
        glUniform4fv(program.lightSphere, count, lightSphere.data());
        glUniform3fv(program.lightColor, count, lightColor.data());
        glUniform3fv(program.lightLow, count, lightLow.data());
        glUniform3fv(program.lightHigh, count, lightHigh.data());
    }
}

void GlRenderer::Draw(const Shape& shape) {
    glBindVertexArray(shape.mesh->vertexArray);
    // With an index buffer bound, the pointer argument is an offset in bytes: first index 300
    // becomes 1200.
    glDrawElements(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(shape.firstIndex) * sizeof(uint32_t)));
}

// The counted form of Draw; the depth pass calls Draw itself and counts in depthDraws instead.
void GlRenderer::Elements(const Shape& shape) {
    Draw(shape);
    ++stats.drawCalls;
}

void GlRenderer::DrawSurface(const SurfaceProgram& program, const RenderFrame& frame, const DrawItem& item, const Shape& shape) {
    glUniformMatrix4fv(program.model, 1, GL_FALSE, item.model.Data());
    glUniform4f(program.color, item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1f(program.glow, item.kind == SurfaceKind::Collectible ? frame.look.collectibleBlink : 0.0f);
    glUniform1f(program.alpha, item.kind == SurfaceKind::Transparent ? frame.look.transparency : 1.0f);
    // The night-vision program has no uUnlit, so its location is -1 and GL ignores the write.
    glUniform1i(program.unlit, item.unlit ? 1 : 0);
    // A camera never samples the texture it is drawing into.
    GLuint texture = 0;
    // A name no camera has drawn into yet gives 0, and the item shows its plain colour. If the
    // camera filling the texture comes later in the frame, this samples its previous picture.
    if (item.texture && !(currentTarget && *currentTarget == *item.texture)) texture = targets.TextureOf(*item.texture);
    glUniform1i(program.textured, texture ? 1 : 0);
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform4f(program.uvTransform, item.uvOffset[0], item.uvOffset[1], item.uvScale[0], item.uvScale[1]);
        glUniform4f(program.meshBounds, shape.centre.x, shape.centre.y, shape.size.x, shape.size.y);
    }
    Elements(shape);
    if (item.section) ++stats.sectionDraws;
}

void GlRenderer::DrawOutline(const DrawItem& item, const Shape& shape, float aspect) {
    glUseProgram(outline.id);
    // The outline's program is bound behind Use's back, so clearing current makes the next Use
    // bind the surface program again.
    current = nullptr;
    glUniformMatrix4fv(outline.model, 1, GL_FALSE, item.model.Data());
    glUniformMatrix4fv(outline.viewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform3f(outline.centre, shape.centre.x, shape.centre.y, shape.centre.z);
    glUniform1f(outline.width, item.outlineWidth * OutlineClipPerWidth);
    glUniform1f(outline.aspect, aspect);
    glUniform4f(outline.color, OutlineColor.r, OutlineColor.g, OutlineColor.b, OutlineColor.a);
    glDepthMask(GL_FALSE);
    Elements(shape);
    // The depth mask also governs glClear: left off, the next view could not clear its depth.
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawItemNow(SurfaceProgram& program, const Look& look, const RenderFrame& frame, const CameraView& view,
                             size_t index) {
    Use(program, look, frame, view);
    UseLights(program, frame, LightsReaching(frame, worldBoxes[index]));
    DrawSurface(program, frame, frame.draws[index], shapes[index]);
}

// Lays down the nearest opaque depth with colour writes off. It relies on the depth function being
// GL_LESS and on drawnOpaque being filled for this view.
void GlRenderer::DrawDepth(const RenderFrame& frame) {
    if (drawnOpaque.empty()) return;
    glUseProgram(depthOnly.id);
    current = nullptr;
    glUniformMatrix4fv(depthOnly.viewProjection, 1, GL_FALSE, viewProjection.Data());
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (int index : drawnOpaque) {
        const auto i = static_cast<size_t>(index);
        glUniformMatrix4fv(depthOnly.model, 1, GL_FALSE, frame.draws[i].model.Data());
        Draw(shapes[i]);
        ++stats.depthDraws;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderer::DrawOverlay(Color color) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(overlay.id);
    current = nullptr;
    // An alpha above 1 counts as fully opaque.
    glUniform4f(overlay.color, color.r, color.g, color.b, std::min(color.a, 1.0f));
    // The overlay's corners come from the vertex index, but a core profile still needs a vertex
    // array bound to draw.
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// A refused target or an empty rectangle ends the view before anything is cleared or counted.
// While the renderer is not Ready, the view is still cleared to its colour and counted.
void GlRenderer::DrawView(const RenderFrame& frame, const CameraView& view) {
    if (view.targetTexture) {
        const RenderTarget* target = targets.Ensure(*view.targetTexture, view.targetWidth, view.targetHeight);
        if (!target) return;
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, scaledTarget ? scaledTarget->framebuffer : screenFramebuffer);
    }
    // Only screen views are scaled; one with its own texture keeps that texture's size. The
    // rectangle is in fractions: x 0.5 and width 0.5 of 960 pixels start at 480 and span 480.
    const bool scaled = scaledTarget && !view.targetTexture;
    const auto across = static_cast<float>(scaled ? scaledTarget->width : view.targetWidth);
    const auto down = static_cast<float>(scaled ? scaledTarget->height : view.targetHeight);
    const auto x = static_cast<GLint>(std::lround(view.rect.x * across));
    const auto y = static_cast<GLint>(std::lround(view.rect.y * down));
    const auto width = static_cast<GLsizei>(std::lround(view.rect.width * across));
    const auto height = static_cast<GLsizei>(std::lround(view.rect.height * down));
    if (width <= 0 || height <= 0) return;
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    // glClear ignores the viewport, so the scissor confines it to this view's rectangle. It goes
    // off right after, as it would also cut later clears and the blit to the screen.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    ++stats.views;
    if (!Ready()) return;

    // The number is not set back between frames, so values a program holds from an earlier view
    // are never mistaken for this one's. The interface may have bound a program since, so current
    // is forgotten too.
    ++viewIndex;
    current = nullptr;
    currentTarget = view.targetTexture;
    viewProjection = view.projection * view.view;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const Look& look = LookOf(view);
    const Frustum seen = Frustum::FromViewProjection(viewProjection);
    SelectViewLights(frame, view, look, seen);

    // The opaque surfaces' depth first, so the lit pass shades each pixel once: on a
    // software renderer the lights are most of a frame, and rooms behind walls are many.
    drawnOpaque.clear();
    transparentOrder.clear();
    for (size_t i = 0; i < frame.draws.size(); ++i) {
        const DrawItem& item = frame.draws[i];
        if (!look.For(item.kind) || !Seen(view.cullingMask, item.layer)) continue;
        // A draw spans a known box; one wholly outside the view, or outside the part of the
        // world the view sees into (another storey), costs a call for nothing.
        if (!worldBoxes[i].Overlaps(view.visibleVolume) || !seen.Touches(worldBoxes[i])) continue;
        if (item.kind == SurfaceKind::Transparent) transparentOrder.push_back(static_cast<int>(i));
        else drawnOpaque.push_back(static_cast<int>(i));
    }
    DrawDepth(frame);
    // The lit pass meets its own depth from the pass before; GL_LESS would reject every one of
    // those pixels.
    glDepthFunc(GL_LEQUAL);
    for (int index : drawnOpaque) {
        const auto i = static_cast<size_t>(index);
        const DrawItem& item = frame.draws[i];
        if (look.outlines && item.outlineWidth > 0) DrawOutline(item, shapes[i], aspect);
        DrawItemNow(*look.For(item.kind), look, frame, view, i);
    }
    glDepthFunc(GL_LESS);
    if (!transparentOrder.empty()) {
        // Back to front, so nearer glass blends over what lies behind it.
        const auto distance = [&](int index) {
            return Vector3::SqrDistance(worldBoxes[static_cast<size_t>(index)].Centre(), view.position);
        };
        // Squared distances give the same order as true ones. They run to the centre of each world
        // box, so an item sorts as a whole, not by its nearest point.
        std::sort(transparentOrder.begin(), transparentOrder.end(), [&](int a, int b) { return distance(a) > distance(b); });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent items are still tested against the opaque depth but leave none, so one pane
        // cannot cut out another.
        glDepthMask(GL_FALSE);
        for (int index : transparentOrder) DrawItemNow(*look.transparent, look, frame, view, static_cast<size_t>(index));
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    if (view.overlay.a > 0) DrawOverlay(view.overlay);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Picks where the screen views go: straight to the screen when the scaled size equals the
// surface's, otherwise into a target that EndScreenViews stretches over it. The pointer is cleared
// first, so every early return means full scale.
void GlRenderer::BeginScreenViews(const RenderFrame& frame) {
    scaledTarget = nullptr;
    const int width = ScaledPixels(frame.surfaceWidth, frame.quality.renderScale);
    const int height = ScaledPixels(frame.surfaceHeight, frame.quality.renderScale);
    if (frame.surfaceWidth < 1 || frame.surfaceHeight < 1) return;
    if (width == frame.surfaceWidth && height == frame.surfaceHeight) return;
    // A refused target (logged once) leaves the views at full scale.
    scaledTarget = scaledViews.Ensure(ScaledViewsTarget, width, height);
    if (!scaledTarget) return;
    // Whatever no view covers shows black, as on the screen.
    glBindFramebuffer(GL_FRAMEBUFFER, scaledTarget->framebuffer);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Linear filtering smooths the stretched picture. Only colour is copied, so the screen gets no
// depth from the views.
void GlRenderer::EndScreenViews(const RenderFrame& frame) {
    if (!scaledTarget) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scaledTarget->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screenFramebuffer);
    glBlitFramebuffer(0, 0, scaledTarget->width, scaledTarget->height, 0, 0, frame.surfaceWidth, frame.surfaceHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    scaledTarget = nullptr;
}

void GlRenderer::Draw(const RenderFrame& frame) {
    stats = {};
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE); // the level's triangles are two-sided
    if (frame.cameras.empty()) {
        // Nothing looks at the scene: black, as an empty screen is.
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
        glViewport(0, 0, frame.surfaceWidth, frame.surfaceHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Without this step shapes and worldBoxes are stale, which is why DrawView makes the same
        // test before it reads them.
        if (Ready()) {
            SyncStaticMeshes(frame);
            ResolveShapes(frame);
        }
        BeginScreenViews(frame);
        for (const CameraView& view : frame.cameras) DrawView(frame, view);
        EndScreenViews(frame);
        // The blit leaves the scaled target bound for reading, and the last camera may have drawn
        // into a texture; this binds the screen for both. The interface follows the blit, which
        // would otherwise cover it.
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    }
    stats.drawCalls += ui.Draw(frame);
}

} // namespace ng::gl
