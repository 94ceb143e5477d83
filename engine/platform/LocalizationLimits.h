#pragma once
// What one localization table file may hold. A file past the byte limit is not read; a
// line past the line limit or not valid UTF-8, a term past the term limit and the terms
// past the entry limit are refused with the file and the line, and the rest is used.

#include <cstddef>

namespace ng::LocalizationLimits {

constexpr size_t MaxFileBytes = 1024 * 1024;
constexpr size_t MaxLineBytes = 4096;  // the game's longest is under 400
constexpr size_t MaxTermBytes = 128;   // a term's key
constexpr size_t MaxEntries = 10000;   // terms of one language, all its files together
constexpr size_t MaxReportedLines = 20; // refused lines logged one by one per file; the rest are counted

} // namespace ng::LocalizationLimits
