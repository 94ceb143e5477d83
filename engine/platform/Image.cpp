/*
 * Moves pictures between PNG and RGBA memory with the stb libraries, whose code is compiled into
 * this source by the two implementation macros; defining those in a second source would clash at
 * link time. The file access of stb is switched off, so files are read and written with streams
 * here. LoadPNG reads the bytes and leaves decoding to DecodePNG, which fails without logging.
 */
#include "engine/platform/Image.h"

#include "engine/core/Log.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace ng {

std::optional<Image> Image::DecodePNG(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count.
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data) return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    // Widened before multiplying, since the product can exceed an int. Copied, so the buffer from
    // stb can be freed at once.
    image.pixels.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return image;
}

std::optional<Image> Image::LoadPNG(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning("cannot open the picture " + path.string());
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto image = DecodePNG(bytes);
    if (!image) Log::Warning("cannot decode the picture " + path.string());
    return image;
}

bool Image::SavePNG(const std::filesystem::path& path) const {
    // The encoder is not told the buffer's length, so it must match exactly: 2 by 2 pixels need 16
    // bytes.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("cannot save an empty or malformed picture to " + path.string());
        return false;
    }
    std::vector<uint8_t> encoded;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // vector through `context`.
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        const auto* bytes = static_cast<const uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &encoded, width, height, 4, pixels.data(), width * 4)) {
        Log::Error("cannot encode the picture for " + path.string());
        return false;
    }
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
        // Brings buffered write errors out before the check; the scope then closes the file before
        // it is renamed.
        file.flush();
        if (!file) {
            Log::Error("cannot write the picture " + path.string());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("cannot write the picture " + path.string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace ng
