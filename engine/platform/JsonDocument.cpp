/*
 * Takes JSON from a file to a parsed document in three steps: a bounded read, a nesting count over
 * the raw text, then the parse. A step that refuses its input gives an empty optional and an error
 * worded as the rest of a sentence, such as "does not exist", for the caller to put a subject
 * before.
 */
#include "engine/platform/JsonDocument.h"

#include "engine/platform/DurableFile.h"

#include <algorithm>

namespace ng {

size_t JsonNesting(std::string_view text) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // An unmatched closing bracket is ignored, since the unsigned depth would wrap below
            // zero; whether brackets pair up is left to the parser.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> ParseJsonText(std::string_view text, size_t nestingLimit, std::string& error) {
    if (const size_t nesting = JsonNesting(text); nesting > nestingLimit) {
        error = "nests " + std::to_string(nesting) + " levels deep; the limit is " + std::to_string(nestingLimit);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& problem) {
        // The byte the parser stopped at, as the line an editor shows.
        const size_t at = std::min<size_t>(problem.byte, text.size());
        const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        error = "is not valid JSON (line " + std::to_string(line) + ")";
        return std::nullopt;
    }
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, size_t byteLimit, size_t nestingLimit,
                                           std::string& error) {
    durable::ReadResult read = durable::ReadBounded(file, byteLimit);
    switch (read.outcome) {
    case durable::ReadOutcome::Read: break;
    case durable::ReadOutcome::Missing: error = "does not exist"; return std::nullopt;
    case durable::ReadOutcome::NotRegular: error = "is " + read.detail + ", not a regular file"; return std::nullopt;
    case durable::ReadOutcome::TooLarge:
        error = "is " + read.detail + "; the limit is " + std::to_string(byteLimit) + " bytes";
        return std::nullopt;
    case durable::ReadOutcome::Unreadable: error = "cannot be read (" + read.detail + ")"; return std::nullopt;
    }
    // A view into `read`, which stays alive until the parse returns.
    const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    return ParseJsonText(text, nestingLimit, error);
}

} // namespace ng
