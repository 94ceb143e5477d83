/*
 * Rebuilds one RenderFrame from the engine's scenes at each render step and passes it to the
 * backend. Gather empties the frame's lists, GatherScene fills them from the active scene and then
 * the persistent one, and the views are sorted once both are in; look values, quality and
 * interface draws follow. The frame holds pointers into live components (meshes, sections,
 * material strings), so it has to be drawn before those change or go.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTextures.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/StaticMesh.h"

#include <algorithm>
#include <utility>

namespace ng {

RenderSystem::RenderSystem(Engine& engine, Renderer& backend) : owner(engine), renderer(backend) {
    // The engine holds this pointer until the destructor removes it, so the engine must outlive
    // this system.
    owner.AddSystem(FramePhase::Render, this);
}

RenderSystem::~RenderSystem() { owner.RemoveSystem(this); }

void RenderSystem::SetSurfaceSize(int width, int height) {
    // A negative size becomes 0, which AddView accepts by falling back to a square aspect.
    frame.surfaceWidth = std::max(0, width);
    frame.surfaceHeight = std::max(0, height);
}

namespace {

SurfaceKind KindOf(std::string_view renderType) {
    if (renderType == RenderTypes::Opaque) return SurfaceKind::Opaque;
    if (renderType == RenderTypes::Collectible) return SurfaceKind::Collectible;
    if (renderType == RenderTypes::Transparent) return SurfaceKind::Transparent;
    return SurfaceKind::Other;
}

// Lays `top` over `below` as if each were drawn in turn, so one quad stands for both.
Color Over(Color below, Color top) {
    // Half-opaque red over half-opaque black: alpha is 1 - 0.5 * 0.5 = 0.75, black keeps 0.5 * 0.5
    // = 0.25, and red comes to 0.5 / 0.75, about 0.67. Dividing by alpha keeps the colour
    // unmultiplied, so the result can be the `below` of another call.
    const float alpha = 1 - (1 - below.a) * (1 - top.a);
    // Both layers are fully transparent here, and the division below would be by zero.
    if (alpha <= 0) return Color::Clear();
    const float kept = below.a * (1 - top.a);
    return {(below.r * kept + top.r * top.a) / alpha, (below.g * kept + top.g * top.a) / alpha,
            (below.b * kept + top.b * top.a) / alpha, alpha};
}

// Points at the caller's string without copying it, so the string must outlive the frame's use of
// it. Null stands for "none set".
const std::string* NameOrNull(const std::string& name) { return name.empty() ? nullptr : &name; }

// Render-texture views first, then the screen's; by depth within each.
bool DrawsBefore(const CameraView& a, const CameraView& b) {
    // Screen views of depth 0 and -1 with a texture view of depth 5 sort as texture 5, screen -1,
    // screen 0: depth never lifts a screen view ahead of a texture one, so a texture is filled
    // before the screen shows it.
    const bool aOffscreen = a.targetTexture != nullptr, bOffscreen = b.targetTexture != nullptr;
    if (aOffscreen != bOffscreen) return aOffscreen;
    return a.depth < b.depth;
}

} // namespace

void RenderSystem::AddView(const GameObject& at, const Camera& settings) {
    CameraView view;
    const Transform& t = at.transform();
    view.position = t.Position();
    view.view = Matrix4::View(view.position, t.Rotation());
    view.rect = settings.rect;
    view.targetTexture = NameOrNull(settings.targetTexture);
    const TextureSize surface{frame.surfaceWidth, frame.surfaceHeight};
    const TextureSize target = view.targetTexture ? RenderTextures::SizeOf(settings.targetTexture, surface) : surface;
    view.targetWidth = target.width;
    view.targetHeight = target.height;
    const float width = static_cast<float>(target.width) * settings.rect.width;
    const float height = static_cast<float>(target.height) * settings.rect.height;
    // The aspect is that of the camera's rectangle, not of the whole target: a rect 0.5 wide and 1
    // high on 800x600 gives 400 / 600, about 0.67. An empty rectangle takes 1 to avoid dividing by
    // zero.
    const float aspect = height > 0 && width > 0 ? width / height : 1.0f;
    view.projection = Matrix4::Perspective(settings.fieldOfView, aspect, settings.nearClip, settings.farClip);
    view.clearColor = settings.backgroundColor;
    view.depth = settings.depth;
    view.cullingMask = settings.cullingMask;
    view.replacementShader = NameOrNull(settings.replacementShader);
    view.replacementTag = view.replacementShader ? &settings.replacementTag : nullptr;
    view.visibleVolume = settings.visibleVolume.value_or(BoundingBox::Everywhere());
    for (const auto& component : at.Components()) {
        if (component->IsDestroyed() || !component->enabled()) continue;
        if (const auto* overlay = dynamic_cast<const ScreenOverlay*>(component.get())) {
            // Each overlay goes on top of the result so far, so component order decides the blend.
            view.overlay = Over(view.overlay, overlay->OverlayColor());
        }
    }
    frame.cameras.push_back(view);
}

// Fills in what mesh renderers and static mesh sections have in common; the caller sets the
// geometry on the returned item before it adds another draw.
DrawItem& RenderSystem::AddDraw(const GameObject& object, const Material& material) {
    DrawItem& item = frame.draws.emplace_back();
    const Transform& t = object.transform();
    item.model = Matrix4::TRS(t.Position(), t.Rotation(), t.LossyScale());
    item.color = material.color;
    item.layer = object.layer();
    item.kind = KindOf(material.renderType);
    // The original tag goes along with the kind, since KindOf folds each tag it doesn't know into
    // Other.
    item.renderType = &material.renderType;
    item.texture = NameOrNull(material.texture);
    item.uvOffset[0] = material.offsetX;
    item.uvOffset[1] = material.offsetY;
    item.uvScale[0] = material.scaleX;
    item.uvScale[1] = material.scaleY;
    item.outlineWidth = std::max(0.0f, material.GetFloat(Material::OutlineWidthProperty));
    item.unlit = material.unlit;
    return item;
}

void RenderSystem::AddStaticMesh(const GameObject& object, const StaticMesh& mesh) {
    if (mesh.Indices().empty()) return;
    // Taken before the push, so it is the new entry's own position. The sections share that entry
    // and refer to it by index, which stays right as the list grows.
    const int index = static_cast<int>(frame.staticMeshes.size());
    frame.staticMeshes.push_back({&mesh.Vertices(), &mesh.Indices(), mesh.Revision()});
    for (const StaticMeshSection& section : mesh.Sections()) {
        if (section.indexCount == 0) continue;
        DrawItem& item = AddDraw(object, section.material);
        // Points into the mesh's section list, which Assign clears: no Assign may come between
        // gathering and drawing.
        item.section = &section;
        item.staticMesh = index;
    }
}

namespace {

// The kind's components enabled on active objects of `scene`, oldest first.
template <class Kind, class Visit>
void ForEachIn(const Scene& scene, Visit&& visit) {
    // The registry spans every scene, hence the scene test below. `visit` must not enable or
    // disable a component of this kind, as that would alter the list being walked.
    for (const Registered<Kind>* entry : Registered<Kind>::Enabled()) {
        const Kind& component = entry->Self();
        const GameObject& object = component.gameObject();
        if (&object.scene() == &scene && !object.IsDestroyed()) visit(object, component);
    }
}

} // namespace

void RenderSystem::GatherScene(const Scene& scene) {
    ForEachIn<MeshRenderer>(scene, [&](const GameObject& object, const MeshRenderer& mesh) {
        AddDraw(object, mesh.material).mesh = &mesh.mesh;
    });
    ForEachIn<StaticMesh>(scene, [&](const GameObject& object, const StaticMesh& mesh) { AddStaticMesh(object, mesh); });
    ForEachIn<Light>(scene, [&](const GameObject& object, const Light& light) {
        const Color lit = light.color;
        // Intensity is multiplied into the colour here, so red 0.5 at intensity 3 is stored as
        // 1.5; nothing caps it at 1.
        frame.lights.push_back({object.transform().Position(),
                                {lit.r * light.intensity, lit.g * light.intensity, lit.b * light.intensity, 1},
                                light.range, light.volume.value_or(BoundingBox::Everywhere())});
    });
    ForEachIn<Camera>(scene, [&](const GameObject& object, const Camera& camera) { AddView(object, camera); });
}

void RenderSystem::GatherLook() {
    FrameLook& look = frame.look;
    look.falloffFactor = ShaderGlobals::GetFloat("_FalloffFactor", defaults.falloffFactor);
    look.falloffColor = ShaderGlobals::GetColor("_FalloffColor", defaults.falloffColor);
    look.desaturation = std::clamp(ShaderGlobals::GetFloat("_DesaturationLevel", defaults.desaturation), 0.0f, 1.0f);
    // The blackout dims the level through its own global, on top of the player's brightness.
    look.brightness =
        ShaderGlobals::GetFloat("_ShaderBrightness", defaults.brightness) * ShaderGlobals::GetFloat("_BlackoutBrightness", 1);
    look.ambient = defaults.ambient;
    look.collectibleBlink = ShaderGlobals::GetFloat("_CollectibleBlink", 0);
    look.transparency = std::clamp(ShaderGlobals::GetFloat("_CharlieTransparency", 1), 0.0f, 1.0f);
    // "_Bright" works as a switch: only at exactly 1 does "_Brightness" count, otherwise the
    // factor is a neutral 1.
    look.replacementBrightness = ShaderGlobals::GetFloat("_Bright", 0) == 1 ? ShaderGlobals::GetFloat("_Brightness", 1) : 1;
}

// Returns the system's own frame, which the next call overwrites.
const RenderFrame& RenderSystem::Gather() {
    frame.cameras.clear();
    frame.lights.clear();
    frame.staticMeshes.clear();
    frame.draws.clear();
    GatherScene(owner.ActiveScene());
    GatherScene(owner.PersistentScene());
    // One enabled camera in either scene is enough to skip this fallback, even if it draws only to
    // a texture.
    if (frame.cameras.empty()) {
        GameObject* eyes = mainCamera.Get();
        // The remembered object is used while it is alive and active. Otherwise the tag is
        // searched again, active scene first; a search that finds nothing is repeated at the next
        // gather.
        if (!eyes || eyes->IsDestroyed() || !eyes->activeInHierarchy()) {
            eyes = owner.ActiveScene().FindWithTag("MainCamera");
            if (!eyes) eyes = owner.PersistentScene().FindWithTag("MainCamera");
            mainCamera = Handle<GameObject>(eyes);
        }
        if (eyes) AddView(*eyes, fallbackSettings);
    }
    // An insertion sort: a handful of views, cameras of equal depth keep their scene order,
    // and unlike std::stable_sort it needs no buffer.
    for (size_t i = 1; i < frame.cameras.size(); ++i) {
        for (size_t j = i; j > 0 && DrawsBefore(frame.cameras[j], frame.cameras[j - 1]); --j) {
            std::swap(frame.cameras[j], frame.cameras[j - 1]);
        }
    }

    GatherLook();
    frame.quality = RenderQualitySetting::Current();

    frame.ui.clear();
    // Runs last, so the source is handed a frame whose views are already sorted and whose look and
    // quality are set.
    if (uiSource) uiSource->GatherUi(owner, frame);
    return frame;
}

void RenderSystem::Step(float /*deltaTime*/) { renderer.Draw(Gather()); }

} // namespace ng
