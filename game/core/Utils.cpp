/*
 * Stateless helpers behind the game's rules. The two wait getters hand out references to
 * function-local statics, built on first use and kept until the program ends, so a caller may hold
 * on to them.
 */
#include "game/core/Utils.h"

#include "engine/platform/Application.h"

#include <map>

namespace ng {

float Utils::Map(float value, float low1, float high1, float low2, float high2) {
    // With low1 equal to high1 one of these two tests returns, so the division never sees a zero
    // range. Example: 5 from 0..10 to 0..100 gives 0 + 5 * 100 / 10 = 50.
    if (value >= high1) return high2;
    if (value <= low1) return low2;
    return low2 + (value - low1) * (high2 - low2) / (high1 - low1);
}

const WaitForSeconds& Utils::GetDelay(float seconds) {
    // std::map keeps references stable while it grows.
    static std::map<float, ng::WaitForSeconds> delays;
    auto it = delays.find(seconds);
    if (it == delays.end()) it = delays.emplace(seconds, ng::WaitForSeconds(seconds)).first;
    return it->second;
}

const EndOfFrame& Utils::WaitForEndOfFrame() {
    static const EndOfFrame shared;
    return shared;
}

bool Utils::Probability(int chance) { return Random::RangeInclusive(0, 100) < chance; }

std::optional<Image> Utils::LoadPNG(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports a failed query as false instead of throwing, so it ends as
    // "no picture" too.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    return Image::LoadPNG(path);
}

void Utils::ShowToast(std::string_view text) { Application::ShowToast(text); }

} // namespace ng
