#pragma once
// The range a stored setting must lie in. Preferences are read back from a file a player
// can edit, so a number outside its range (or not a number at all) is clamped into it, or
// replaced by its default, with one log line naming the key.

#include <string_view>

namespace ng {

struct SettingRange {
    float lowest = 0;
    float highest = 1;

    // `value` inside the range; the fallback for a value that is not finite.
    float Clamp(std::string_view key, float value, float fallback) const;
    // The float preference at `key` (the default when absent), clamped; a clamped value is
    // stored back, so it is reported once.
    float Read(std::string_view key, float defaultValue) const;
};

namespace SettingRanges {
inline constexpr SettingRange Volume{0, 1};
inline constexpr SettingRange Sensitivity{0.5f, 15};
// 0.5 leaves the picture as it was lit; the darkest end still shows the way.
inline constexpr SettingRange Brightness{0.2f, 1};
} // namespace SettingRanges

} // namespace ng
