#pragma once
// The render textures on the GPU: a colour texture and a depth buffer per name, made the
// first time a camera draws into it and made again when its size changes. Sampled with
// nearest filtering, so a small texture shows its pixels (the pixel mode's look).

#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>

namespace ng::gl {

struct RenderTarget {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;
};

class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // The target of that name at that size; null (logged) when the driver refuses it.
    const RenderTarget* Ensure(const std::string& name, int width, int height);
    // The colour texture of a target drawn into before, 0 for any other name.
    GLuint TextureOf(std::string_view name) const;

private:
    std::map<std::string, RenderTarget, std::less<>> targets;
};

} // namespace ng::gl
