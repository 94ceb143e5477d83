#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderGlobals.h"

#include <algorithm>
#include <utility>

namespace ng {

RenderSystem::RenderSystem(Engine& engine, Renderer& backend) : owner(engine), renderer(backend) {
    owner.AddSystem(FramePhase::Render, this);
}

RenderSystem::~RenderSystem() { owner.RemoveSystem(this); }

void RenderSystem::SetSurfaceSize(int width, int height) {
    frame.surfaceWidth = std::max(0, width);
    frame.surfaceHeight = std::max(0, height);
}

void RenderSystem::SetWorldMesh(GameObject* meshOwner, const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices) {
    worldOwner = Handle<GameObject>(meshOwner);
    worldVertices = &vertices;
    worldIndices = &indices;
    ++worldRevision;
}

void RenderSystem::AddView(const Transform& at, const Camera& settings) {
    CameraView view;
    view.position = at.Position();
    view.view = Matrix4::View(view.position, at.Rotation());
    view.rect = settings.rect;
    const float width = static_cast<float>(frame.surfaceWidth) * settings.rect.width;
    const float height = static_cast<float>(frame.surfaceHeight) * settings.rect.height;
    const float aspect = height > 0 && width > 0 ? width / height : 1.0f;
    view.projection = Matrix4::Perspective(settings.fieldOfView, aspect, settings.nearClip, settings.farClip);
    view.clearColor = settings.backgroundColor;
    view.depth = settings.depth;
    view.cullingMask = settings.cullingMask;
    frame.cameras.push_back(view);
}

void RenderSystem::GatherScene(const Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (component->IsDestroyed() || !component->enabled()) continue;
            Component* c = component.get();
            if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c)) {
                DrawItem item;
                const Transform& t = object->transform();
                item.model = Matrix4::TRS(t.Position(), t.Rotation(), t.LossyScale());
                item.mesh = &mesh->mesh;
                item.color = mesh->material.color;
                item.layer = object->layer();
                frame.draws.push_back(item);
            } else if (const auto* light = dynamic_cast<const Light*>(c)) {
                const Color lit = light->color;
                frame.lights.push_back({object->transform().Position(),
                                        {lit.r * light->intensity, lit.g * light->intensity, lit.b * light->intensity, 1},
                                        light->range});
            } else if (const auto* camera = dynamic_cast<const Camera*>(c)) {
                if (camera->targetTexture.empty()) AddView(object->transform(), *camera);
            }
        }
    }
}

const RenderFrame& RenderSystem::Gather() {
    frame.cameras.clear();
    frame.lights.clear();
    frame.draws.clear();
    GatherScene(owner.ActiveScene());
    GatherScene(owner.PersistentScene());
    if (frame.cameras.empty()) {
        GameObject* eyes = mainCamera.Get();
        if (!eyes || eyes->IsDestroyed() || !eyes->activeInHierarchy()) {
            eyes = owner.ActiveScene().FindWithTag("MainCamera");
            if (!eyes) eyes = owner.PersistentScene().FindWithTag("MainCamera");
            mainCamera = Handle<GameObject>(eyes);
        }
        if (eyes) AddView(eyes->transform(), fallbackSettings);
    }
    // An insertion sort: a handful of views, cameras of equal depth keep their scene order,
    // and unlike std::stable_sort it needs no buffer.
    for (size_t i = 1; i < frame.cameras.size(); ++i) {
        for (size_t j = i; j > 0 && frame.cameras[j].depth < frame.cameras[j - 1].depth; --j) {
            std::swap(frame.cameras[j], frame.cameras[j - 1]);
        }
    }

    frame.world = {};
    if (GameObject* world = worldOwner.Get(); world && !world->IsDestroyed() && world->activeInHierarchy()) {
        const Transform& t = world->transform();
        frame.world.model = Matrix4::TRS(t.Position(), t.Rotation(), t.LossyScale());
        frame.world.vertices = worldVertices;
        frame.world.indices = worldIndices;
        frame.world.revision = worldRevision;
        frame.world.color = defaults.worldColor;
        frame.world.layer = world->layer();
    }

    // The blackout dims the level through its own global, on top of the player's brightness.
    frame.look.falloffFactor = ShaderGlobals::GetFloat("_FalloffFactor", defaults.falloffFactor);
    frame.look.falloffColor = ShaderGlobals::GetColor("_FalloffColor", defaults.falloffColor);
    frame.look.brightness =
        ShaderGlobals::GetFloat("_ShaderBrightness", defaults.brightness) * ShaderGlobals::GetFloat("_BlackoutBrightness", 1);
    frame.look.ambient = defaults.ambient;

    frame.ui.clear();
    if (uiSource) uiSource->GatherUi(owner, frame);
    return frame;
}

void RenderSystem::Step(float /*deltaTime*/) { renderer.Draw(Gather()); }

} // namespace ng
