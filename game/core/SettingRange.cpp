#include "game/core/SettingRange.h"

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace ng {

namespace {
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
} // namespace

float SettingRange::Clamp(std::string_view key, float value, float fallback) const {
    const float used = std::isfinite(value) ? std::clamp(value, lowest, highest) : fallback;
    if (used != value) {
        Log::Warning("settings: \"" + std::string(key) + "\" holds " + Number(value) + ", outside " + Number(lowest) + ".." +
                     Number(highest) + "; using " + Number(used));
    }
    return used;
}

float SettingRange::Read(std::string_view key, float defaultValue) const {
    PreferenceStore& preferences = Storage::Current().Preferences();
    const float stored = preferences.GetFloat(key, defaultValue);
    const float used = Clamp(key, stored, defaultValue);
    // Kept mended, so the log tells of it once and not at every read.
    if (used != stored) preferences.SetFloat(key, used);
    return used;
}

} // namespace ng
