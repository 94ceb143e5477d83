// nightglass: the desktop game. Opens the window, starts the engine services and plays
// the chosen scene (the start screen by default) on the real clock until the window is
// closed or the game quits. With
// --frames it runs that many fixed 1/60 s frames instead, and with --screenshot it then
// saves what the last one drew.

#include "app/common/GameServices.h"
#include "desktop/DesktopActs.h"
#include "desktop/DesktopBot.h"
#include "desktop/DesktopOptions.h"
#include "desktop/DesktopWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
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
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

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

// The cores this process may run on (a taskset or a container may allow fewer than the
// machine has); the software renderer's speed goes with them.
unsigned UsableCores() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return static_cast<unsigned>(CPU_COUNT(&allowed));
    return std::thread::hardware_concurrency();
}

// The interface's font: --font, else NIGHTGLASS_FONT, else DejaVu Sans where Debian keeps it.
std::string FontPath(const desktop::DesktopOptions& options) {
    if (!options.font.empty()) return options.font;
    if (const char* setting = std::getenv("NIGHTGLASS_FONT"); setting && *setting) return setting;
    return gl::DefaultFontPath;
}

int Run(const desktop::DesktopOptions& options, const std::string& fontPath) {
    // Fixed frames run as fast as they can: no waiting for the display's refresh.
    const bool fixedFrames = options.frames > 0;
    desktop::DesktopWindow window({"Nightglass", options.windowed, options.width, options.height, !fixedFrames});
    if (!window.Ok()) {
        std::fprintf(stderr, "nightglass: %s\n", window.Error().c_str());
        return window.NoDisplay() ? 2 : 1;
    }
    gl::GlRenderer renderer(fontPath);
    if (!renderer.Ready()) {
        std::fprintf(stderr, "nightglass: the shaders did not build (see the log)\n");
        return 1;
    }
    // Keyboard, mouse, gamepad and touch come from the window's events, unless a bot plays.
    int pointWidth = 0, pointHeight = 0;
    SDL_GetWindowSize(window.Handle(), &pointWidth, &pointHeight);
    auto sdlInput = std::make_unique<SdlInput>(pointWidth, pointHeight);
    sdlInput->SetDrawableSize(window.PixelWidth(), window.PixelHeight());
    InputEvents eventListener(*sdlInput);
    auto scriptedInput = std::make_unique<ScriptedInput>();
    ScriptedInput& botInput = *scriptedInput;
    SdlInput& playerInput = *sdlInput;
    const bool botPlays = !options.bot.empty();
    Random::Seed(static_cast<uint32_t>(options.seed));

    GameServices services(AudioBackendKind::OpenAL,
                          botPlays ? std::unique_ptr<InputBackend>(std::move(scriptedInput)) : std::move(sdlInput));
    // Leaving the window pauses the run, as going to the background does on a phone.
    if (!botPlays) playerInput.SetFocusListener([&services](bool focused) { services.engine().SendApplicationFocus(focused); });
    std::optional<desktop::DesktopBot> bot;
    if (botPlays) bot.emplace(services, botInput, BotModeNamed(options.bot).value_or(BotMode::Idle), options.scene);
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
    std::vector<float> frameTimes; // milliseconds, for the median --stats prints
    if (options.stats) frameTimes.reserve(fixedFrames ? static_cast<size_t>(options.frames) : 1u << 16);
    auto last = Clock::now();
    while (!Application::QuitRequested()) {
        if (!window.PumpEvents(botPlays ? nullptr : &eventListener)) break;
        const auto start = Clock::now();
        const double step = fixedFrames ? FixedStep : std::min(LongestStep, std::chrono::duration<double>(start - last).count());
        last = start;
        rendering.SetSurfaceSize(window.PixelWidth(), window.PixelHeight());
        Application::SetScreenSize(window.PixelWidth(), window.PixelHeight());
        desktop::RunDueActs(options.acts, frames, services.engine());
        if (bot) bot->Step(static_cast<float>(step));
        services.engine().Step(step);
        ++frames;
        const bool lastFrame = fixedFrames && frames >= options.frames;
        if (lastFrame && !options.screenshot.empty()) {
            std::vector<uint8_t> pixels;
            gl::ReadPixels(window.PixelWidth(), window.PixelHeight(), pixels);
            if (!gl::WritePng(options.screenshot, window.PixelWidth(), window.PixelHeight(), pixels)) return 1;
        }
        window.Present();
        const double frameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        framesMs += frameMs;
        if (options.stats) frameTimes.push_back(static_cast<float>(frameMs));
        if (lastFrame) break;
    }
    if (options.stats && frames > 0) {
        const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const auto middle = frameTimes.begin() + static_cast<std::ptrdiff_t>(frameTimes.size() / 2);
        std::nth_element(frameTimes.begin(), middle, frameTimes.end());
        const gl::RenderStats& drawn = renderer.LastStats();
        std::printf("frames %d, median frame time %.2f ms, mean %.2f ms (%.1f frames per second), %d draw calls in %d views "
                    "(level %d) after %d for depth, %dx%d pixels, %u cores, %s\n",
                    frames, frameTimes.empty() ? 0.0 : *middle, framesMs / frames, framesMs > 0 ? 1000.0 * frames / framesMs : 0.0,
                    drawn.drawCalls, drawn.views, drawn.sectionDraws, drawn.depthDraws, window.PixelWidth(), window.PixelHeight(),
                    UsableCores(), driver ? driver : "unknown renderer");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = desktop::ParseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nightglass: %s\n%s", error.c_str(), desktop::DesktopUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::DesktopUsage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("nightglass %.*s\n", static_cast<int>(Application::Version().size()), Application::Version().data());
        return 0;
    }
    if (!options->dataDir.empty()) DataFolder::SetOverride(options->dataDir);
    ApplyWorldOptions(options->world);
    Application::SetPlatform(RuntimePlatform::Desktop);
    // Without a font the HUD would have no counter and no labels: refuse before opening a window.
    const std::string fontPath = FontPath(*options);
    if (std::error_code ignored; !std::filesystem::is_regular_file(fontPath, ignored)) {
        std::fprintf(stderr, "nightglass: no font at %s; set one with --font FILE or NIGHTGLASS_FONT, or install fonts-dejavu-core\n",
                     fontPath.c_str());
        return 2;
    }
    for (const std::string& name : options->trace) Log::EnableTrace(name);
    Log::SetConsoleLevel(options->trace.empty() ? LogLevel::Warning : LogLevel::Info); // traces are info lines
    return Run(*options, fontPath);
}
