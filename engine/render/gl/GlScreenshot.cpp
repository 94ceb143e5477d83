/*
 * Copies the framebuffer bound for reading into memory as opaque pixels and saves such pixels as a
 * PNG. Both functions use unpadded rows of width * 4 bytes, so the buffer filled by one can go to
 * the other with the same size.
 */
#include "engine/render/gl/GlScreenshot.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <algorithm>

namespace ng::gl {

void ReadPixels(int width, int height, std::vector<uint8_t>& rgba) {
    const size_t row = static_cast<size_t>(width) * 4;
    rgba.resize(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The screen is opaque whatever the window's alpha channel holds.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // OpenGL's first row is the bottom one.
    for (int y = 0; y < height / 2; ++y) {
        // Stopping at half the height swaps each pair once: with height 5, rows 0 and 4 swap, then
        // 1 and 3, and row 2 stays.
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y + 1)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height - 1 - y)));
    }
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace ng::gl
