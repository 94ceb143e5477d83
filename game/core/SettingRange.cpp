/*
 * Brings stored numbers into their range and logs each correction. Both Read methods fetch the
 * value, clamp it and write it back only if it changed.
 */
#include "game/core/SettingRange.h"

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace ng {

namespace {
// "%g" keeps the log short: 0.2f prints as 0.2.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The one line every clamped setting and counter logs.
void ReportClamped(std::string_view key, const std::string& value, const std::string& lowest, const std::string& highest,
                   const std::string& used) {
    Log::Warning("settings: \"" + std::string(key) + "\" holds " + value + ", outside " + lowest + ".." + highest + "; using " + used);
}
} // namespace

// The finite check comes first because std::clamp would return NaN unchanged and turn infinity
// into a bound. With Sensitivity, 20 becomes 15, but infinity becomes the fallback.
float SettingRange::Clamp(std::string_view key, float value, float fallback) const {
    const float used = std::isfinite(value) ? std::clamp(value, lowest, highest) : fallback;
    if (used != value) ReportClamped(key, Number(value), Number(lowest), Number(highest), Number(used));
    return used;
}

// Takes 64 bits so that a value too large for int32_t is clamped before the cast.
int32_t CounterRange::Clamp(std::string_view key, int64_t value) const {
    const int32_t used = static_cast<int32_t>(std::clamp<int64_t>(value, lowest, highest));
    if (used != value) ReportClamped(key, std::to_string(value), std::to_string(lowest), std::to_string(highest), std::to_string(used));
    return used;
}

// A missing key yields the default, which is clamped too.
int32_t CounterRange::Read(std::string_view key, int32_t defaultValue) const {
    PreferenceStore& preferences = Storage::Current().Preferences();
    const int32_t stored = preferences.GetInt(key, defaultValue);
    const int32_t used = Clamp(key, stored);
    if (used != stored) preferences.SetInt(key, used);
    return used;
}

// NaN differs from every number, so it is also replaced in the store when the default is finite.
float SettingRange::Read(std::string_view key, float defaultValue) const {
    PreferenceStore& preferences = Storage::Current().Preferences();
    const float stored = preferences.GetFloat(key, defaultValue);
    const float used = Clamp(key, stored, defaultValue);
    // Kept mended, so the log tells of it once and not at every read.
    if (used != stored) preferences.SetFloat(key, used);
    return used;
}

} // namespace ng
