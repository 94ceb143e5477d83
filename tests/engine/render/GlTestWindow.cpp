#include "GlTestWindow.h"

#include "engine/render/gl/GlScreenshot.h"
#include "tests/support/XvfbServer.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace ng::test {

namespace {

std::string serverProblem;

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

const std::string& GlTestWindow::ServerProblem() { return serverProblem; }

GlTestWindow* GlTestWindow::Get() {
    static std::unique_ptr<GlTestWindow> shared = [] {
        std::unique_ptr<GlTestWindow> made(new GlTestWindow());
        if (!made->Open()) made.reset();
        return made;
    }();
    return shared.get();
}

// A display the developer already has is used as it is. Otherwise the process gets an X
// server of its own, started here rather than by a wrapper so that CTest's cases, each its
// own process running side by side, never contend for one; and started only when a test
// asks for the window, so listing the tests needs no display.
bool GlTestWindow::StartVideo() {
    if ((Set("DISPLAY") || Set("WAYLAND_DISPLAY")) && SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    SDL_Quit();
    if (!XvfbServer::Installed()) return false;
    server = std::make_unique<XvfbServer>("640x480x24");
    if (!server->Running()) {
        serverProblem = server->Problem();
        return false;
    }
    setenv("DISPLAY", server->Display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

bool GlTestWindow::Open() {
    if (!StartVideo()) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("render tests", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, Width, Height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return false;
    context = SDL_GL_CreateContext(static_cast<SDL_Window*>(window));
    return context && SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), context) == 0;
}

GlTestWindow::~GlTestWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
    SDL_Quit();
}

const std::vector<uint8_t>& GlTestWindow::Read() {
    gl::ReadPixels(Width, Height, pixels);
    return pixels;
}

} // namespace ng::test
