#pragma once
// Reading back what was drawn, for screenshots and render tests.

#include <cstdint>
#include <string>
#include <vector>

namespace ng::gl {

// The current framebuffer as rows of RGBA bytes, top row first.
void ReadPixels(int width, int height, std::vector<uint8_t>& rgba);
// Writes rows of RGBA bytes as a PNG; false (logged) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace ng::gl
