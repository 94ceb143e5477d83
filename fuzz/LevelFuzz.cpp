// Any bytes as a level file: read within its limits, turned into geometry, its navigation
// mesh built and checked against the rules' needs.

#include "FuzzLog.h"
#include "game/scenes/LevelCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ng::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ng::CheckLevelText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.level");
    return 0;
}
