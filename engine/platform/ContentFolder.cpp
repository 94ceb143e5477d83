#include "engine/platform/ContentFolder.h"

#include <cstdlib>

#ifndef NIGHTGLASS_SOURCE_CONTENT_DIR
#error "NIGHTGLASS_SOURCE_CONTENT_DIR must be defined by the build"
#endif

namespace ng {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

} // namespace

void ContentFolder::SetOverride(std::filesystem::path path) { Override() = std::move(path); }

std::filesystem::path ContentFolder::Get() {
    if (!Override().empty()) return Override();
    const char* fromEnvironment = std::getenv("NIGHTGLASS_CONTENT_DIR");
    if (fromEnvironment && *fromEnvironment) return std::filesystem::path(fromEnvironment);
    return std::filesystem::path(NIGHTGLASS_SOURCE_CONTENT_DIR);
}

} // namespace ng
