#pragma once
// The file-system side of saving: whole files replaced atomically and durably, bounded
// reads that only ever open regular files, and moving a bad file aside without ever
// replacing an earlier one. No logging here; callers know what the file means to them.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ng::durable {

// Writes `bytes` to a temporary file in the same folder, flushes it, renames it over
// `file` and flushes the folder, so after a crash `file` is the old or the new content,
// never a mix. On false the old file is untouched and `error` says why.
bool ReplaceWhole(const std::filesystem::path& file, std::span<const unsigned char> bytes, std::string& error);

enum class ReadOutcome { Read, Missing, NotRegular, TooLarge, Unreadable };

struct ReadResult {
    ReadOutcome outcome = ReadOutcome::Missing;
    std::vector<unsigned char> bytes;  // when Read
    std::string detail;                // why, when neither Read nor Missing
};

// Reads `file` whole if it is a regular file (symbolic links are not followed) of at
// most `limit` bytes.
ReadResult ReadBounded(const std::filesystem::path& file, size_t limit);

// Renames `file` (a file or a folder) to `<file><suffix>`, or `<file><suffix>-2`, -3 ...
// when that name is taken. Returns the new name, or nothing with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const std::string& suffix,
                                               std::string& error);

} // namespace ng::durable
