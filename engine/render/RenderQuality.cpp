/*
 * Turns presets, names and raw numbers into quality settings within range, and holds the chosen
 * settings for the whole process. Set runs its input through the same clamp that ScaledPixels
 * applies again.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace ng {

RenderQuality RenderQuality::Preset(QualityPreset preset) {
    RenderQuality quality;
    switch (preset) {
    case QualityPreset::Low:
        quality.renderScale = LowestScale;
        quality.maxLights = 4;
        quality.desaturation = false;
        break;
    case QualityPreset::Medium:
        quality.renderScale = 0.75f;
        quality.maxLights = 8;
        break;
    // High changes nothing: the struct's own defaults are the full settings.
    case QualityPreset::High: break;
    }
    return quality;
}

std::string_view NameOf(QualityPreset preset) {
    switch (preset) {
    case QualityPreset::Low: return "low";
    case QualityPreset::Medium: return "medium";
    case QualityPreset::High: return "high";
    }
    return "high";
}

std::optional<QualityPreset> QualityPresetNamed(std::string_view name) {
    for (QualityPreset preset : {QualityPreset::Low, QualityPreset::Medium, QualityPreset::High}) {
        if (NameOf(preset) == name) return preset;
    }
    return std::nullopt;
}

float ClampRenderScale(float scale) {
    // Tested first because std::clamp hands a NaN straight back. Infinities of either sign end up
    // at full scale too.
    if (!std::isfinite(scale)) return RenderQuality::HighestScale;
    return std::clamp(scale, RenderQuality::LowestScale, RenderQuality::HighestScale);
}

int ScaledPixels(int pixels, float scale) {
    // Halves round away from zero: 801 pixels at 0.5 give 400.5, so 401. A length of 0 still gives
    // 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * ClampRenderScale(scale))));
}

namespace RenderQualitySetting {

namespace {
RenderQuality chosen;
} // namespace

const RenderQuality& Current() { return chosen; }

void Set(const RenderQuality& quality) {
    chosen = quality;
    // Overwrites the plain copy made above, so Current never returns an out-of-range scale or
    // light count.
    chosen.renderScale = ClampRenderScale(quality.renderScale);
    chosen.maxLights = std::max(1, quality.maxLights);
}

} // namespace RenderQualitySetting

} // namespace ng
