#pragma once
// The read-only game content shipped with the build (localization tables and the like).

#include <filesystem>

namespace ng {

class ContentFolder {
public:
    // An empty path removes the override.
    static void SetOverride(std::filesystem::path path);

    // Override, else NIGHTGLASS_CONTENT_DIR, else the source tree's content folder baked in
    // at build time (so a developer build runs straight from the build directory).
    static std::filesystem::path Get();
};

} // namespace ng
