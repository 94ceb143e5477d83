#pragma once
// Rendering as a frame system: at the render phase it gathers what the active and the
// kept scenes show (cameras, lights, mesh renderers, the sections of static meshes) and
// hands it to the backend. It reads the lists those components join while enabled
// (Registered), so a frame never walks the scenes' objects.
//
// The views are the enabled cameras: those with a target texture draw into it (sized by
// RenderTextures, the screen's size by default) before those that draw to the screen.
// A scene whose cameras are all off but which has an object tagged "MainCamera" is seen
// from that object with the default camera settings, so a level always shows through
// the player's eyes. Each view carries the overlays (ScreenOverlay) on its object.

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace ng {

class GameObject;
class StaticMesh;
struct Material;

// Defaults for the look globals a scene has not set: dark-ish, with the fog in black.
struct LookDefaults {
    float falloffFactor = 0.12f;
    Color falloffColor = Color::Black();
    float desaturation = 0.3f;
    float brightness = 0.5f; // the brightness option's default: the picture as it is lit
    Color ambient = {0.07f, 0.07f, 0.09f, 1};
};

// Adds what the interface shows to a frame; the UI layer implements it, so that rendering
// needs no knowledge of widgets.
class UiSource {
public:
    virtual ~UiSource() = default;
    virtual void GatherUi(Engine& engine, RenderFrame& frame) = 0;
};

class RenderSystem final : public FrameSystem {
public:
    RenderSystem(Engine& engine, Renderer& backend);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void SetSurfaceSize(int width, int height);

    LookDefaults defaults;
    // Fills the frame's interface draws after the views; none set: no interface.
    void SetUiSource(UiSource* source) { uiSource = source; }

    // Fills the frame from the scenes without drawing it (also what Step does first).
    const RenderFrame& Gather();
    const RenderFrame& LastFrame() const { return frame; }

    void Step(float deltaTime) override;

private:
    void GatherScene(const Scene& scene);
    void AddView(const GameObject& at, const Camera& settings);
    DrawItem& AddDraw(const GameObject& object, const Material& material);
    void AddStaticMesh(const GameObject& object, const StaticMesh& mesh);
    void GatherLook();

    Engine& owner;
    Renderer& renderer;
    RenderFrame frame;
    UiSource* uiSource = nullptr;
    Handle<GameObject> mainCamera; // found once, looked for again when it goes
    const Camera fallbackSettings; // default camera values for the "MainCamera" view
};

} // namespace ng
