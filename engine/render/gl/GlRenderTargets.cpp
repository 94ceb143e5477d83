/*
 * Keeps one framebuffer per name, with its colour texture and depth buffer, in a map that owns
 * them until the object dies. Ensure hands out the target to draw into, building or rebuilding it
 * through Make and Free, and TextureOf gives its picture for sampling. All of it needs a current
 * GL context, the destructor included.
 */
#include "engine/render/gl/GlRenderTargets.h"

#include "engine/core/Log.h"

namespace ng::gl {

namespace {

void Free(RenderTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
    target = {};
}

// The handles are filled in even when this returns false, so the caller must Free a refused
// target. It leaves framebuffer 0 bound: whoever draws next has to bind its own.
bool Make(RenderTarget& target, int width, int height) {
    target.width = width;
    target.height = height;
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

} // namespace

GlRenderTargets::~GlRenderTargets() {
    for (auto& [name, target] : targets) Free(target);
}

const RenderTarget* GlRenderTargets::Ensure(const std::string& name, int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    auto it = targets.find(name);
    if (it != targets.end() && it->second.width == width && it->second.height == height) {
        // A size refused before is stored with framebuffer 0, so asking for it again gives null at
        // once; only another size makes a new try.
        return it->second.framebuffer ? &it->second : nullptr;
    }
    if (it == targets.end()) it = targets.emplace(name, RenderTarget{}).first;
    RenderTarget& target = it->second;
    if (target.framebuffer) Free(target);
    if (!Make(target, width, height)) {
        Log::Error("render texture \"" + name + "\": the driver refused a " + std::to_string(width) + "x" +
                   std::to_string(height) + " target, its cameras draw nothing");
        Free(target);
        // Remember the refused size, so the failure is logged once, not every frame.
        target.width = width;
        target.height = height;
        return nullptr;
    }
    // Map entries stay in place as others are added, so the pointer outlives calls for other
    // names; a new size for this name refills the same entry.
    return &target;
}

GLuint GlRenderTargets::TextureOf(std::string_view name) const {
    const auto it = targets.find(name);
    return it == targets.end() ? 0 : it->second.color;
}

} // namespace ng::gl
