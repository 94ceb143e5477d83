#pragma once
// Small files the game saves by name in the data folder. A file is written whole to a
// temporary beside it, flushed and renamed over the old one, so it is always either the
// old or the new file. A header and checksum tell a truncated, damaged or foreign file
// from a good one; such a file is moved aside as `<name>.damaged-<UTC time>` with one log
// line and reads as missing, so the caller keeps its defaults and nothing is lost.
//
// Byte layout, little-endian: "NGSF", format version (u16), kind (u16), payload length
// (u32), the payload, then a 32-byte BLAKE2b checksum of everything before it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

class SaveFile {
public:
    static constexpr size_t FileLimit = 64 * 1024;  // bytes, header and checksum included
    static constexpr size_t EntryLimit = 4096;      // entries in one list
    static constexpr size_t TextLimit = 256;        // bytes in one text

    static std::filesystem::path PathFor(std::string_view name);  // DataFolder::Get() / name

    // Each Write returns false (and logs one line) when the file could not be written,
    // including a value over the limits above; the old file is then untouched.
    static bool WriteBools(const std::filesystem::path& file, const std::vector<bool>& values);
    static std::optional<std::vector<bool>> ReadBools(const std::filesystem::path& file);
    static bool WriteInt(const std::filesystem::path& file, int32_t value);
    static std::optional<int32_t> ReadInt(const std::filesystem::path& file);
    static bool WriteInts(const std::filesystem::path& file, const std::vector<int32_t>& values);
    static std::optional<std::vector<int32_t>> ReadInts(const std::filesystem::path& file);
    static bool WriteTexts(const std::filesystem::path& file, const std::vector<std::string>& values);
    static std::optional<std::vector<std::string>> ReadTexts(const std::filesystem::path& file);
};

} // namespace ng
