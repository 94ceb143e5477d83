#include "GlTestWindow.h"

#include "engine/render/gl/GlScreenshot.h"

#include <SDL.h>

#include <memory>

namespace ng::test {

GlTestWindow* GlTestWindow::Get() {
    static std::unique_ptr<GlTestWindow> shared = [] {
        std::unique_ptr<GlTestWindow> made(new GlTestWindow());
        if (!made->Open()) made.reset();
        return made;
    }();
    return shared.get();
}

bool GlTestWindow::Open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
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
