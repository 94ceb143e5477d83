#pragma once
// JSON from outside the game (content a modder may have written, files handed to it):
// only a regular file within a byte limit is read, and a document whose arrays and
// objects nest deeper than a limit is refused before it is parsed, since copying or
// printing a document walks it recursively.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ng {

// How deep the arrays and objects of `text` nest (strings skipped); 0 for a bare value.
size_t JsonNesting(std::string_view text);

// The document `text` holds; nothing, with `error` saying why, when it nests deeper than
// `nestingLimit` or is not valid JSON.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, size_t nestingLimit, std::string& error);

// The same for a file, which must be a regular file of at most `byteLimit` bytes.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, size_t byteLimit, size_t nestingLimit,
                                           std::string& error);

} // namespace ng
