#pragma once
// The readers log one line per refusal; at thousands of inputs a second that would be most
// of the run, so the fuzz targets keep stderr quiet unless NIGHTGLASS_FUZZ_LOG is set.

#include "engine/core/Log.h"

#include <cstdlib>

namespace ng::fuzz {

inline void QuietLog() {
    if (std::getenv("NIGHTGLASS_FUZZ_LOG")) return;
    // Past the highest level, so nothing reaches stderr; sanitizer reports still do.
    Log::SetConsoleLevel(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1));
}

} // namespace ng::fuzz
