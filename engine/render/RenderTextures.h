#pragma once
// The named offscreen textures cameras draw into ("targetTexture") and materials show
// ("texture"). A name not defined here is the size of the screen.

#include <string_view>

namespace ng {

struct TextureSize {
    int width = 0, height = 0; // pixels
};

class RenderTextures {
public:
    // Sizes below one pixel are refused (logged) and leave the name as it was.
    static void Define(std::string_view name, int width, int height);
    static void Release(std::string_view name);
    // The defined size, or `fallback` for a name never defined.
    static TextureSize SizeOf(std::string_view name, TextureSize fallback);
    static void Clear();
};

} // namespace ng
