/*
 * Holds the game's view of its device in one static state object that the methods read and write
 * directly. URL, display-mode and toast requests are logged first, then passed to a callback if a
 * backend has set one; URLs and display modes are also remembered. Reachability is the exception:
 * its answer and its pin live in Reachability, so Reset has to set that separately. Nothing here
 * locks.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"

#ifndef NIGHTGLASS_VERSION
#error "NIGHTGLASS_VERSION must be defined by the build"
#endif

namespace ng {
namespace {

// These initializers are also what Reset restores, so a new field needs its default here.
struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::Mobile;
    std::string lastOpenedUrl;
    Application::UrlOpener urlOpener;
    bool quitRequested = false;
    int targetFrameRate = 60;
    int screenWidth = 1280, screenHeight = 720;
    bool neverSleep = false;
    Application::ToastPresenter toastPresenter;
    std::optional<Application::DisplayMode> lastDisplayMode;
    Application::DisplayModeHandler displayModeHandler;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

} // namespace

RuntimePlatform Application::GetPlatform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

std::string_view Application::Version() { return NIGHTGLASS_VERSION; }

bool Application::IsInternetReachable() { return Reachability::IsInternetReachable(); }
// Either value pins the answer; passing true does not hand the question back to the machine.
void Application::SetInternetReachable(bool reachable) { Reachability::SetOverride(reachable); }

void Application::OpenURL(std::string_view url) {
    ApplicationState& state = State();
    Log::Info("open URL: " + std::string(url));
    // Stored before the opener runs, so an opener that asks for LastOpenedURL gets this address.
    state.lastOpenedUrl = url;
    if (state.urlOpener) state.urlOpener(url);
}

// The reference is to the live string: the next OpenURL or Reset changes what it shows, so copy it
// to keep it.
const std::string& Application::LastOpenedURL() { return State().lastOpenedUrl; }
void Application::SetUrlOpener(UrlOpener opener) { State().urlOpener = std::move(opener); }

void Application::RequestDisplayMode(bool fullscreen, bool vsync) {
    ApplicationState& state = State();
    Log::Info(std::string("display mode: ") + (fullscreen ? "fullscreen" : "windowed") + (vsync ? ", vsync" : ", no vsync"));
    // A repeated identical request is stored and handed on again.
    state.lastDisplayMode = DisplayMode{fullscreen, vsync};
    if (state.displayModeHandler) state.displayModeHandler(fullscreen, vsync);
}

std::optional<Application::DisplayMode> Application::LastDisplayModeRequest() { return State().lastDisplayMode; }
void Application::SetDisplayModeHandler(DisplayModeHandler handler) { State().displayModeHandler = std::move(handler); }

void Application::Quit() {
    // Repeated calls log once; the flag then stays set until Reset.
    if (!State().quitRequested) Log::Info("quit requested");
    State().quitRequested = true;
}

bool Application::QuitRequested() { return State().quitRequested; }

int Application::GetTargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

bool Application::GetNeverSleep() { return State().neverSleep; }
void Application::SetNeverSleep(bool neverSleep) { State().neverSleep = neverSleep; }

void Application::ShowToast(std::string_view text) {
    Log::Info("toast: " + std::string(text));
    if (State().toastPresenter) State().toastPresenter(text);
}

void Application::SetToastPresenter(ToastPresenter presenter) { State().toastPresenter = std::move(presenter); }

int Application::ScreenWidth() { return State().screenWidth; }
int Application::ScreenHeight() { return State().screenHeight; }
void Application::SetScreenSize(int width, int height) {
    // Both sizes are refused together: 1920 x 0 after 1280 x 720 leaves 1280 x 720, so neither
    // dimension drops below 1.
    if (width < 1 || height < 1) return;
    State().screenWidth = width;
    State().screenHeight = height;
}

void Application::Reset() {
    State() = ApplicationState{};
    // Tests start online whatever the machine's network is doing, so they stay repeatable.
    Reachability::SetOverride(true);
}

} // namespace ng
