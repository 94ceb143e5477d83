/*
 * Saves the frame on the screen as PNG files on request. The object is both a system of the
 * engine's Render phase and the registered taker of ScreenCapture: Step empties the queue of
 * requests, and Capture reads the window's pixels or, for a larger picture, draws the frame again
 * into an off-screen Target. That detour changes the rendering's surface size and the renderer's
 * framebuffer, and both are put back before the file is written.
 */
#include "desktop/DesktopCaptures.h"

#include "desktop/DesktopWindow.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlScreenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ng::desktop {

namespace {

struct PictureSize {
    int width = 0, height = 0;
};

// The asked multiple of the window, or the largest size of the same shape that the
// graphics can draw into, when that is less.
PictureSize SizeFor(int width, int height, int scale) {
    GLint renderbuffer = 0, texture = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture); // the monster cameras' targets grow with the picture
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    // The viewport has a limit for each axis, while the other two limits hold for either side.
    const int widest = std::min({renderbuffer, texture, viewport[0]});
    const int tallest = std::min({renderbuffer, texture, viewport[1]});
    PictureSize wanted{width * scale, height * scale};
    if (wanted.width <= widest && wanted.height <= tallest) return wanted;
    // One factor for both sides keeps the shape. A 1024x512 window at scale 10 wants 10240x5120;
    // with a limit of 8192 each way the factor is min(8, 16) = 8 and the picture 8192x4096.
    // Fractions of a pixel are cut off, not rounded up past the limit.
    const double fit = std::min(static_cast<double>(widest) / width, static_cast<double>(tallest) / height);
    const PictureSize largest{static_cast<int>(width * fit), static_cast<int>(height * fit)};
    Log::Warning("screenshot: " + std::to_string(scale) + " times the screen (" + std::to_string(wanted.width) + "x" +
                 std::to_string(wanted.height) + ") is beyond what the graphics can draw (" + std::to_string(widest) + "x" +
                 std::to_string(tallest) + "); taking " + std::to_string(largest.width) + "x" + std::to_string(largest.height));
    return largest;
}

// A colour and depth target of one size, freed with the object.
class Target {
public:
    Target(int width, int height) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(2, buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
        // Asked while the framebuffer is bound, since the answer is about the bound one. The
        // caller must look at `complete` before drawing.
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(2, buffers);
    }
    // A copy would delete the same GL names a second time.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    GLuint framebuffer = 0;
    bool complete = false;

private:
    GLuint buffers[2] = {0, 0};
};

} // namespace

DesktopCaptures::DesktopCaptures(Engine& owner, RenderSystem& frames, gl::GlRenderer& drawer, const DesktopWindow& shown)
    : engine(owner), rendering(frames), renderer(drawer), window(shown) {
    engine.AddSystem(FramePhase::Render, this);
    ScreenCapture::SetTaker(true);
}

DesktopCaptures::~DesktopCaptures() {
    ScreenCapture::SetTaker(false);
    engine.RemoveSystem(this);
}

void DesktopCaptures::Step(float) {
    while (const auto request = ScreenCapture::Take()) Capture(*request);
}

void DesktopCaptures::Capture(const ScreenCaptureRequest& request) {
    const int width = window.PixelWidth(), height = window.PixelHeight();
    // Also keeps a zero side from reaching the divisions in SizeFor.
    if (width <= 0 || height <= 0) return Log::Warning("screenshot: the window has no size; " + request.file.string() + " not saved");
    PictureSize size{width, height};
    std::vector<uint8_t> pixels;
    if (request.scale > 1) size = SizeFor(width, height, request.scale);
    // Compares sizes, not scales: when the limits leave no more than the window's own size, the
    // screen is read directly as at scale 1.
    if (size.width != width || size.height != height) {
        Target target(size.width, size.height);
        if (target.complete) {
            // Set before Gather, so that the frame is gathered for the size it is about to be
            // drawn at.
            rendering.SetSurfaceSize(size.width, size.height);
            renderer.SetScreenFramebuffer(target.framebuffer);
            renderer.Draw(rendering.Gather());
            gl::ReadPixels(size.width, size.height, pixels);
            renderer.SetScreenFramebuffer(0);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            rendering.SetSurfaceSize(width, height);
            rendering.Gather(); // the frame on the screen is the last one again
        } else {
            Log::Warning("screenshot: the graphics cannot draw " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                         "; taking the screen as it is");
            // No pixels have been read yet, so the plain read below takes over, and the PNG has to
            // be given the size of that read.
            size = {width, height};
        }
    }
    if (pixels.empty()) gl::ReadPixels(width, height, pixels); // the frame just drawn, not yet shown
    if (gl::WritePng(request.file.string(), size.width, size.height, pixels)) {
        Log::Info("screenshot: saved " + request.file.string() + " (" + std::to_string(size.width) + "x" + std::to_string(size.height) + ")");
    }
}

} // namespace ng::desktop
