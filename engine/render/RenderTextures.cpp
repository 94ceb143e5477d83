/*
 * Keeps a process-wide table from texture name to pixel size. Cameras are sized from it when a
 * frame is gathered, so a change shows at the next gather.
 */
#include "engine/render/RenderTextures.h"

#include "engine/core/Log.h"
#include "engine/core/NameMap.h"

#include <map>
#include <string>

namespace ng {

namespace {
// std::less<> lets find take a string_view without building a std::string.
std::map<std::string, TextureSize, std::less<>>& Sizes() {
    static std::map<std::string, TextureSize, std::less<>> sizes;
    return sizes;
}
} // namespace

void RenderTextures::Define(std::string_view name, int width, int height) {
    if (name.empty() || width < 1 || height < 1) {
        Log::Error("render texture \"" + std::string(name) + "\": cannot be " + std::to_string(width) + "x" +
                   std::to_string(height) + " pixels, kept as it was");
        return;
    }
    SetByName(Sizes(), name, TextureSize{width, height});
}

void RenderTextures::Release(std::string_view name) {
    const auto it = Sizes().find(name);
    // Releasing an unknown name does nothing; afterwards SizeOf gives the caller's fallback again.
    if (it != Sizes().end()) Sizes().erase(it);
}

TextureSize RenderTextures::SizeOf(std::string_view name, TextureSize fallback) {
    const auto it = Sizes().find(name);
    return it == Sizes().end() ? fallback : it->second;
}

void RenderTextures::Clear() { Sizes().clear(); }

} // namespace ng
