// nightglass: the desktop game. Opens the window, starts the engine services and plays
// the chosen scene (the start screen by default) on the real clock until the window is
// closed or the game quits. With
// --frames it runs that many fixed 1/60 s frames instead, and with --screenshot it then
// saves what the last one drew. With --record it keeps the first level run in a file
// that nightglass-sim --replay plays back: the frames as they were stepped, real-clock
// lengths and all, with their input.

#include "app/common/GameServices.h"
#include "app/common/RunRecorder.h"
#include "desktop/DesktopActs.h"
#include "desktop/DesktopBot.h"
#include "desktop/DesktopWalk.h"
#include "desktop/DesktopCaptures.h"
#include "desktop/DesktopControls.h"
#include "desktop/DesktopOptions.h"
#include "desktop/DesktopUiText.h"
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
#include "game/frontend/DisplayOptions.h"
#include "game/frontend/MenuChoice.h"
#include "game/frontend/MyScenes.h"
#include "game/frontend/RenderOptions.h"
#include "game/scenes/Screens.h"

#include <epoxy/gl.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// The run the command line chose, put into the session by the menu's rules. False (the
// reason printed) when the menu would refuse it.
bool ApplyRunChoice(const desktop::DesktopOptions& options) {
    std::string error;
    if (MenuChoice::Apply({options.level, options.enemy, options.mode, options.difficulty}, error)) return true;
    std::fprintf(stderr, "nightglass: %s\n", error.c_str());
    return false;
}

int Run(const desktop::DesktopOptions& options, const std::string& fontPath) {
    // Fixed frames run as fast as they can: no waiting for the display's refresh.
    const bool fixedFrames = options.frames > 0;
    // The display option the player chose, unless the command line says otherwise.
    const bool fullscreen = options.displayGiven ? !options.windowed : DisplayOptions::Fullscreen();
    const auto vsyncWanted = [fixedFrames](bool vsync) { return vsync && !fixedFrames; };
    desktop::DesktopWindow window({"Nightglass", !fullscreen, options.width, options.height, vsyncWanted(DisplayOptions::Vsync())});
    if (!window.Ok()) {
        std::fprintf(stderr, "nightglass: %s\n", window.Error().c_str());
        return window.NoDisplay() ? 2 : 1;
    }
    gl::GlRenderer renderer(fontPath);
    if (!renderer.Ready()) {
        std::fprintf(stderr, "nightglass: the shaders did not build (see the log)\n");
        return 1;
    }
    // Keyboard, mouse, gamepad and touch come from the window's events; a bot's input
    // stands in for them while it plays.
    // A fixed walk plays through the bot's input too.
    const bool botPlays = !options.bot.empty() || !options.walk.empty();
    auto controlsOwned = std::make_unique<desktop::DesktopControls>(std::make_unique<SdlInput>(window.PointWidth(), window.PointHeight()),
                                                                     botPlays ? std::make_unique<ScriptedInput>() : nullptr);
    desktop::DesktopControls& controls = *controlsOwned;
    SdlInput& playerInput = controls.Player();
    playerInput.SetDrawableSize(window.PixelWidth(), window.PixelHeight());
    InputEvents eventListener(playerInput);
    Random::Seed(static_cast<uint32_t>(options.seed));
    // A recording stands between the controls and the game and keeps what they hand over.
    std::unique_ptr<InputBackend> backend = std::move(controlsOwned);
    RunRecorder* recorder = RunRecorder::WrapIfAsked(backend, options.record, options.seed);

    GameServices services(AudioBackendKind::OpenAL, std::move(backend));
    if (recorder) recorder->Attach(services.scenes(), services.levels());
    // Leaving the window pauses the run, as going to the background does on a phone; not
    // while a bot plays, which the player only watches.
    playerInput.SetFocusListener([&services, &controls, recorder](bool focused) {
        if (controls.BotPlays()) return;
        services.engine().SendApplicationFocus(focused);
        if (recorder) recorder->NoteFocus(focused);
    });
    // The options' fullscreen and vsync switches, carried out at once; the layout follows
    // the new size from the next frame on.
    Application::SetDisplayModeHandler(
        [&window, vsyncWanted](bool fullscreenWanted, bool vsync) { window.SetDisplayMode(fullscreenWanted, vsyncWanted(vsync)); });
    RenderSystem rendering(services.engine(), renderer);
    UiGatherer hud(fontPath);
    if (options.hud) rendering.SetUiSource(&hud);
    desktop::DesktopCaptures captures(services.engine(), rendering, renderer, window); // pictures game code asks for
    Screens::RegisterAll(services.scenes());
    GameSession::LoadAtAppStart();
    const bool runChosen = !options.level.empty() || !options.enemy.empty() || !options.mode.empty() || !options.difficulty.empty();
    if (runChosen && !ApplyRunChoice(options)) return 3;
    // A chosen run starts through the loading screen, as the menu's would.
    const std::string firstScene = runChosen && !options.sceneGiven ? std::string(MyScenes::LOADING) : options.scene;
    if (!services.scenes().HasScene(firstScene)) {
        std::fprintf(stderr, "nightglass: no scene named \"%s\"\n", firstScene.c_str());
        return 2;
    }
    // A bot or a walk plays the chosen level unattended: when its file was refused (the log
    // says why) there is nothing to play and no one to press on from the loading screen.
    if (botPlays && runChosen && !services.scenes().HasScene(ToString(GameSession::level))) {
        std::fprintf(stderr, "nightglass: no level named \"%.*s\" to play\n", static_cast<int>(ToString(GameSession::level).size()),
                     ToString(GameSession::level).data());
        return 2;
    }
    std::optional<desktop::DesktopBot> bot;
    std::optional<desktop::DesktopWalk> walk;
    if (!options.walk.empty()) {
        std::vector<desktop::WalkCell> cells;
        for (const auto& [column, row] : options.walk) cells.push_back({column, row});
        walk.emplace(services, controls, std::move(cells), runChosen ? std::string(ToString(GameSession::level)) : options.scene);
    } else if (botPlays) {
        const std::string botLevel = runChosen ? std::string(ToString(GameSession::level)) : options.scene;
        bot.emplace(services, controls, BotModeNamed(options.bot).value_or(BotMode::Idle), botLevel);
        if (recorder) bot->SetPressObserver([recorder](const char* name) { recorder->NotePress(name); });
    }
    desktop::DesktopActs acts(options.acts, window.Handle());
    services.scenes().LoadSceneNow(firstScene);

    double framesMs = 0;
    int frames = 0;
    std::vector<float> frameTimes; // milliseconds, for the median --stats prints
    if (options.stats) frameTimes.reserve(fixedFrames ? static_cast<size_t>(options.frames) : 1u << 16);
    auto last = Clock::now();
    while (!Application::QuitRequested()) {
        if (!window.PumpEvents(&eventListener)) break;
        const auto start = Clock::now();
        const double step = fixedFrames ? FixedStep : std::min(LongestStep, std::chrono::duration<double>(start - last).count());
        last = start;
        // The picture, the interface's layout and the mouse all follow the window as it is now.
        rendering.SetSurfaceSize(window.PixelWidth(), window.PixelHeight());
        Application::SetScreenSize(window.PixelWidth(), window.PixelHeight());
        playerInput.SetWindowSize(window.PointWidth(), window.PointHeight());
        playerInput.SetDrawableSize(window.PixelWidth(), window.PixelHeight());
        window.KeepAwake(Application::GetNeverSleep());
        acts.Run(frames, services.engine());
        if (bot) bot->Step(static_cast<float>(step));
        if (walk) walk->Step(static_cast<float>(step));
        services.engine().Step(step);
        ++frames;
        const bool lastFrame = (fixedFrames && frames >= options.frames) || acts.QuitDue();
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
    if (std::string error; !options.uiText.empty() && !desktop::WriteUiText(options.uiText, rendering.LastFrame(), error)) {
        std::fprintf(stderr, "nightglass: %s\n", error.c_str());
        return 1;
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
    return recorder && recorder->Failed() ? 1 : 0; // the log said why
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = desktop::ParseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nightglass: %s (--help lists the options)\n", error.c_str());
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
    RenderOptions::Override(options->quality, options->renderScale);
    Application::SetPlatform(RuntimePlatform::Desktop);
    // A font that cannot serve is reported and the default one stands in for it; without
    // either the HUD would have no counter and no labels: refuse before opening a window.
    const std::string fontPath = FontPath(*options);
    if (!Font::Load(fontPath).HasOutlines()) {
        std::fprintf(stderr, "nightglass: no font at %s; set one with --font FILE or NIGHTGLASS_FONT, or install fonts-dejavu-core\n",
                     fontPath.c_str());
        return 2;
    }
    for (const std::string& name : options->trace) Log::EnableTrace(name);
    Log::SetConsoleLevel(options->trace.empty() ? LogLevel::Warning : LogLevel::Info); // traces are info lines
    return Run(*options, fontPath);
}
