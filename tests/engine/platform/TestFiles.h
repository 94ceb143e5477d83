/*
 * Small helpers that tests use to inspect or prepare files directly, without going through the
 * code being tested. None of them reports an error: a file that cannot be opened reads as empty,
 * and a failed write goes unnoticed.
 */
#pragma once
// Whole-file reads and writes for checking what the platform code left on disk.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace ng::test {

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Replaces the old contents completely; nul bytes are kept because the view carries its length.
inline void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<std::string> lines;
    // Line ends are dropped, and a last line without one still counts.
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Files in `folder` whose names start with `prefix`.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

} // namespace ng::test
