/*
 * Answers the render scale and the quality from an override held in memory, or else from the
 * preferences, and puts the result into the renderer's setting. A setter drops the overrides it
 * replaces, stores the value and calls Apply, which reads both again through the getters. Override
 * does not call Apply itself, so what it sets reaches the renderer with the next Apply.
 */
#include "game/frontend/RenderOptions.h"

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SettingRange.h"

#include <string>

namespace ng::RenderOptions {

namespace {

constexpr SettingRange ScaleRange{RenderQuality::LowestScale, RenderQuality::HighestScale};
// The last fallback keeps this a valid preset even if the default's name is not a known one.
const QualityPreset DefaultQuality = QualityPresetNamed(PreferenceDefaults::Quality).value_or(QualityPreset::High);

std::optional<QualityPreset> presetOverride;
std::optional<float> scaleOverride;

} // namespace

float RenderScale() {
    if (scaleOverride) return *scaleOverride;
    return ScaleRange.Read(PreferenceKeys::RenderScale, PreferenceDefaults::RenderScale);
}

void SetRenderScale(float scale) {
    // Dropped first, or RenderScale would go on answering the override and Apply would miss the
    // new scale. A preset override stays.
    scaleOverride.reset();
    Storage::Current().Preferences().SetFloat(PreferenceKeys::RenderScale, ClampRenderScale(scale));
    Apply();
}

QualityPreset Quality() {
    if (presetOverride) return *presetOverride;
    PreferenceStore& preferences = Storage::Current().Preferences();
    const std::string stored = preferences.GetString(PreferenceKeys::Quality, PreferenceDefaults::Quality);
    if (const auto preset = QualityPresetNamed(stored)) return *preset;
    // Kept mended, so the log tells of it once and not at every read.
    Log::Warning("settings: \"" + std::string(PreferenceKeys::Quality) + "\" holds \"" + stored +
                 "\", not low, medium or high; using " + std::string(NameOf(DefaultQuality)));
    preferences.SetString(PreferenceKeys::Quality, NameOf(DefaultQuality));
    return DefaultQuality;
}

void SetQuality(QualityPreset preset) {
    // Both overrides go, because the preset stored below brings its own scale.
    presetOverride.reset();
    scaleOverride.reset();
    PreferenceStore& preferences = Storage::Current().Preferences();
    preferences.SetString(PreferenceKeys::Quality, NameOf(preset));
    preferences.SetFloat(PreferenceKeys::RenderScale, RenderQuality::Preset(preset).renderScale);
    Apply();
}

void Override(std::optional<QualityPreset> preset, std::optional<float> scale) {
    presetOverride = preset;
    if (scale) scaleOverride = ClampRenderScale(*scale);
    else if (preset) scaleOverride = RenderQuality::Preset(*preset).renderScale;
    else scaleOverride.reset();
}

void Apply() {
    RenderQuality quality = RenderQuality::Preset(Quality());
    // The preset fills in the whole setting first; its scale is then replaced, as the player may
    // have chosen another.
    quality.renderScale = RenderScale();
    RenderQualitySetting::Set(quality);
}

} // namespace ng::RenderOptions
