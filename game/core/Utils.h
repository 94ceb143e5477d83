#pragma once
// Small helpers the game's rules lean on: the shuffle, clamped maps, cached waits,
// percentage rolls, loading a picture and the system toast.

#include "engine/core/Random.h"
#include "engine/core/routine/Routine.h"
#include "engine/platform/Image.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ng {

class Utils {
public:
    // In-place Fisher-Yates walk from the back with the process-wide generator.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Random::Range(0, n);
            --n;
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    static bool Approximately(float a, float b, float tolerance) { return std::fabs(a - b) < tolerance; }

    // Maps value from [low1, high1] to [low2, high2], clamped to the ends.
    static float Map(float value, float low1, float high1, float low2, float high2);

    // A wait of game seconds, one shared object per distinct length.
    static const WaitForSeconds& GetDelay(float seconds);
    static ng::WaitForRealSeconds WaitForRealSeconds(float seconds) { return ng::WaitForRealSeconds(seconds); }
    static const EndOfFrame& WaitForEndOfFrame();

    // True when a uniform roll in 0..100 (both ends included) is below chance.
    static bool Probability(int chance);

    // The picture in a PNG file, or nothing for a missing or undecodable file.
    static std::optional<Image> LoadPNG(const std::filesystem::path& path);

    static void ShowToast(std::string_view text);
};

} // namespace ng
