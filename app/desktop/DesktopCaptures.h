#pragma once
// Takes the screenshots game code asks for (ScreenCapture) once the frame has been drawn:
// draws that frame again into a framebuffer of the asked multiple of the window's size,
// or of the largest size the graphics allow (said in the log), and saves it as a PNG.
// Steps after the rendering, so construct it after the RenderSystem.

#include "engine/core/Engine.h"
#include "engine/render/ScreenCapture.h"

namespace ng {
class RenderSystem;
namespace gl {
class GlRenderer;
}
} // namespace ng

namespace ng::desktop {

class DesktopWindow;

class DesktopCaptures final : public FrameSystem {
public:
    DesktopCaptures(Engine& engine, RenderSystem& rendering, gl::GlRenderer& renderer, const DesktopWindow& window);
    ~DesktopCaptures() override;
    DesktopCaptures(const DesktopCaptures&) = delete;
    DesktopCaptures& operator=(const DesktopCaptures&) = delete;

    void Step(float deltaTime) override;

private:
    void Capture(const ScreenCaptureRequest& request);

    Engine& engine;
    RenderSystem& rendering;
    gl::GlRenderer& renderer;
    const DesktopWindow& window;
};

} // namespace ng::desktop
