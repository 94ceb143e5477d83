#pragma once
// The range a stored setting or counter must lie in. Preferences are read back from a file
// a player can edit, so a number outside its range (or not a number at all) is clamped
// into it, or replaced by its default, with one log line naming the key.

#include <algorithm>
#include <cstdint>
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

// The same for a stored whole number: a counter, a balance, a score. Adding to one never
// leaves its range either: a balance at the top stays there instead of wrapping round.
struct CounterRange {
    int32_t lowest = 0;
    int32_t highest = INT32_MAX;

    // `value` inside the range, with one log line naming the key when it was not.
    int32_t Clamp(std::string_view key, int64_t value) const;
    // The int preference at `key` (the default when absent), clamped and stored back.
    int32_t Read(std::string_view key, int32_t defaultValue) const;
    // `value` + `amount`, held within the range.
    int32_t Add(int32_t value, int64_t amount) const {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + amount, lowest, highest));
    }
};

namespace SettingRanges {
inline constexpr SettingRange Volume{0, 1};
inline constexpr SettingRange Sensitivity{0.5f, 15};
// 0.5 leaves the picture as it was lit; the darkest end still shows the way.
inline constexpr SettingRange Brightness{0.2f, 1};
// Seconds; the default (no time yet) is the top.
inline constexpr SettingRange BestTime{0, 9999};
// A billion coins is more than play earns; the top keeps every price payable.
inline constexpr CounterRange Coins{0, 999'999'999};
// Play counts, streak days, scores.
inline constexpr CounterRange Count{0, INT32_MAX};
// A day of the year, as older builds stored the last launch (0: none).
inline constexpr CounterRange DayOfYear{0, 366};
} // namespace SettingRanges

} // namespace ng
