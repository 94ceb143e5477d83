#pragma once
// A decoded picture in memory: 8-bit RGBA pixels, rows top to bottom.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace ng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4 bytes

    // Nothing for a missing or undecodable file (logged).
    static std::optional<Image> LoadPNG(const std::filesystem::path& path);
    static std::optional<Image> DecodePNG(std::span<const uint8_t> bytes);
    // Writes the picture whole through a temporary file; false (logged) on failure.
    bool SavePNG(const std::filesystem::path& path) const;
};

} // namespace ng
