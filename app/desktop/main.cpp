// nightglass: the desktop game. Opens the window, starts the engine services and plays
// the chosen scene (the start screen by default) on the real clock until the window is
// closed or the game quits. With
// --frames it runs that many fixed 1/60 s frames instead, and with --screenshot it then
// saves what the last one drew.

#include "app/common/GameServices.h"
#include "desktop/DesktopOptions.h"
#include "desktop/DesktopWindow.h"
#include "desktop/LevelGeometryLink.h"
#include "engine/core/Log.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlScreenshot.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGatherer.h"
#include "game/core/GameSession.h"
#include "game/scenes/StandInScreens.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace ng;
using Clock = std::chrono::steady_clock;

constexpr double FixedStep = 1.0 / 60.0;
constexpr double LongestStep = 0.1; // a stall (a drag of the window) is not played as one long frame

// Hands every window event to the input backend.
class InputEvents final : public desktop::SdlEventListener {
public:
    explicit InputEvents(SdlInput& input) : input(input) {}
    void OnSdlEvent(const SDL_Event& event) override { input.HandleEvent(event); }

private:
    SdlInput& input;
};

int Run(const desktop::DesktopOptions& options) {
    // Fixed frames run as fast as they can: no waiting for the display's refresh.
    const bool fixedFrames = options.frames > 0;
    desktop::DesktopWindow window({"Nightglass", options.windowed, options.width, options.height, !fixedFrames});
    if (!window.Ok()) {
        std::fprintf(stderr, "nightglass: %s\n", window.Error().c_str());
        return 1;
    }
    gl::GlRenderer renderer(options.font.empty() ? std::string(gl::DefaultFontPath) : options.font);
    if (!renderer.Ready()) {
        std::fprintf(stderr, "nightglass: the shaders did not build (see the log)\n");
        return 1;
    }
    // Keyboard, mouse, gamepad and touch come from the window's events.
    int pointWidth = 0, pointHeight = 0;
    SDL_GetWindowSize(window.Handle(), &pointWidth, &pointHeight);
    auto input = std::make_unique<SdlInput>(pointWidth, pointHeight);
    input->SetDrawableSize(window.PixelWidth(), window.PixelHeight());
    InputEvents eventListener(*input);
    SdlInput& sdlInput = *input;

    GameServices services(AudioBackendKind::OpenAL, std::move(input));
    // Leaving the window pauses the run, as going to the background does on a phone.
    sdlInput.SetFocusListener([&services](bool focused) { services.engine().SendApplicationFocus(focused); });
    RenderSystem rendering(services.engine(), renderer);
    UiGatherer hud;
    if (options.hud) rendering.SetUiSource(&hud);
    Screens::RegisterStandIns(services.scenes());
    if (!services.scenes().HasScene(options.scene)) {
        std::fprintf(stderr, "nightglass: no scene named \"%s\"\n", options.scene.c_str());
        return 2;
    }
    GameSession::LoadAtAppStart();
    services.scenes().LoadSceneNow(options.scene);

    double framesMs = 0;
    int frames = 0;
    auto last = Clock::now();
    while (!Application::QuitRequested()) {
        if (!window.PumpEvents(&eventListener)) break;
        const auto start = Clock::now();
        const double step = fixedFrames ? FixedStep : std::min(LongestStep, std::chrono::duration<double>(start - last).count());
        last = start;
        rendering.SetSurfaceSize(window.PixelWidth(), window.PixelHeight());
        services.ui().SetSurfaceSize(window.PixelWidth(), window.PixelHeight());
        desktop::LinkLevelGeometry(services.engine(), rendering);
        services.engine().Step(step);
        ++frames;
        if (frames == options.focusLossFrame) services.engine().SendApplicationFocus(false);
        const bool lastFrame = fixedFrames && frames >= options.frames;
        if (lastFrame && !options.screenshot.empty()) {
            std::vector<uint8_t> pixels;
            gl::ReadPixels(window.PixelWidth(), window.PixelHeight(), pixels);
            if (!gl::WritePng(options.screenshot, window.PixelWidth(), window.PixelHeight(), pixels)) return 1;
        }
        window.Present();
        framesMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (lastFrame) break;
    }
    if (options.stats && frames > 0) {
        const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        std::printf("frames %d, mean frame time %.2f ms (%.1f frames per second), %dx%d pixels, %s\n", frames, framesMs / frames,
                    framesMs > 0 ? 1000.0 * frames / framesMs : 0.0, window.PixelWidth(), window.PixelHeight(),
                    driver ? driver : "unknown renderer");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = desktop::ParseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nightglass: %s\n%s", error.c_str(), desktop::DesktopUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::DesktopUsage(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("nightglass %.*s\n", static_cast<int>(Application::Version().size()), Application::Version().data());
        return 0;
    }
    if (!options->dataDir.empty()) DataFolder::SetOverride(options->dataDir);
    Log::SetConsoleLevel(LogLevel::Warning);
    return Run(*options);
}
