#pragma once
// Reads the text of one localization file: a flat JSON object of term to text, as
// content/localization/<language>/*.json holds. Each line is checked before the JSON is
// parsed (LocalizationLimits.h), so a bad line costs only the entry on it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

struct TermEntry {
    std::string term;
    std::string text;
    size_t line = 0; // where the term's text ends, from 1
};

struct TermTableRead {
    bool usable = false;            // false: the file as a whole is no table (nothing in `entries`)
    std::vector<TermEntry> entries; // in the file's order, duplicates included
    size_t refusedLines = 0;        // lines and entries refused, each logged up to the report limit
};

// Logs each refused line as "localization: <source>:<line>: <why>", and a file that is no
// table as a whole in one line. Holds no state of its own.
TermTableRead ReadTermTable(std::string_view text, std::string_view source);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

} // namespace ng
