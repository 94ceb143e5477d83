// Any bytes as one localization file (content/localization/<language>/*.json): read as a
// table of terms, line by line within its limits.

#include "FuzzLog.h"
#include "engine/platform/TermTableReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ng::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)ng::ReadTermTable(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    return 0;
}
