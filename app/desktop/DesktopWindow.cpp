#include "desktop/DesktopWindow.h"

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
    if (!settings.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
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
    // Adaptive sync when the driver has it, plain vsync otherwise.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    RefreshPixelSize();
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

void DesktopWindow::RefreshPixelSize() { SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight); }

bool DesktopWindow::PumpEvents(SdlEventListener* listener) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)) {
            RefreshPixelSize();
        }
        if (listener) listener->OnSdlEvent(event);
    }
    return open;
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window); }

} // namespace ng::desktop
