#include "desktop/DesktopWindow.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <string_view>

namespace ng::desktop {

DesktopWindow::DesktopWindow(const WindowSettings& settings) {
    // Asked before SDL starts: without a display SDL would fall back to drawing off screen
    // (and the Wayland probe would print its own complaint), a game nobody can see.
    if (!HasDisplay()) {
        NoDisplayError("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        NoDisplayError(SDL_GetError());
        return;
    }
    videoStarted = true;
    // SDL holds the screen saver off from the start; the game does so only while a level asks.
    SDL_EnableScreenSaver();
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); !std::getenv("SDL_VIDEODRIVER") &&
                                                                     (driver == "offscreen" || driver == "dummy")) {
        NoDisplayError("SDL found only its " + std::string(driver) + " driver");
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    fullscreen = !settings.windowed;
    windowedWidth = settings.width;
    windowedHeight = settings.height;
    SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), settings.width, settings.height};
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made as large as the display: without a window manager nobody would grow it.
        if (SDL_GetDisplayBounds(0, &place) != 0) place = {0, 0, settings.width, settings.height};
    }
    window = SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return;
    }
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the driver gives " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        SDL_GL_DeleteContext(context);
        context = nullptr;
        return;
    }
    SetSwapInterval(settings.vsync);
    RefreshSize();
}

void DesktopWindow::SetSwapInterval(bool vsync) {
    // Adaptive sync when the driver has it, plain vsync otherwise.
    if (vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!vsync) SDL_GL_SetSwapInterval(0);
}

void DesktopWindow::SetDisplayMode(bool fullscreenWanted, bool vsync) {
    SetSwapInterval(vsync);
    if (fullscreenWanted == fullscreen) return;
    fullscreen = fullscreenWanted;
    if (fullscreen) {
        SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
        // Placed over the display first: SDL ignores a size asked for while fullscreen,
        // and a window manager that does not honour the state would leave it as it was.
        if (SDL_Rect bounds; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
            SDL_SetWindowPosition(window, bounds.x, bounds.y);
            SDL_SetWindowSize(window, bounds.w, bounds.h);
        }
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Log::Warning(std::string("display mode: fullscreen refused: ") + SDL_GetError());
        }
    } else {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, windowedWidth, windowedHeight);
        SDL_SetWindowPosition(window, static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED));
    }
    RefreshSize();
}

void DesktopWindow::KeepAwake(bool wanted) {
    if (wanted == awake) return;
    awake = wanted;
    if (awake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
    Log::Info(awake ? "display: kept awake (no screen saver)" : "display: may sleep as the system says");
}

bool DesktopWindow::HasDisplay() {
    if (std::getenv("SDL_VIDEODRIVER")) return true; // a driver chosen by hand knows its own way
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void DesktopWindow::NoDisplayError(const std::string& why) {
    noDisplay = true;
    error = "no display to open a window on (" + why +
            "); start it from a desktop session or under xvfb-run, or play headless with nightglass-sim";
}

DesktopWindow::~DesktopWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_Quit(); // also lets go of the desktop bus SDL talks to
}

void DesktopWindow::RefreshSize() {
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
}

bool DesktopWindow::PumpEvents(SdlEventListener* listener) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        // Mouse events later in the queue are measured on the size this one brings.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
        if (listener) listener->OnSdlEvent(event);
    }
    // Also after a change that came with no event of its own (a move to a display of another density).
    RefreshSize();
    return open;
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window); }

} // namespace ng::desktop
