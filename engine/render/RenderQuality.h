#pragma once
// How much the renderer spends on a frame, read by the backend each frame: the share of
// the window the 3D views are drawn at (then scaled up to it; the interface is always
// drawn at the window's own size), how many lights a view may light its pixels with, and
// whether surfaces get the distance greying. The presets are the three steps the options
// screen offers, each with the scale it starts from; the scale is then a setting of its
// own beside them. On a software renderer the scale is what counts most: the cost of a
// frame goes with its pixels.

#include <optional>
#include <string_view>

namespace ng {

enum class QualityPreset { Low, Medium, High };

struct RenderQuality {
    static constexpr float LowestScale = 0.5f;
    static constexpr float HighestScale = 1.0f;

    float renderScale = HighestScale; // of the window's width and height, LowestScale..HighestScale
    int maxLights = 20;               // per view, the nearest of those in reach; at least 1
    bool desaturation = true;         // false: no greying with distance (one less fog term per pixel)

    // The settings of a preset, at its own scale.
    static RenderQuality Preset(QualityPreset preset);
};

// "low", "medium", "high": the names the command line and the preferences use.
std::string_view NameOf(QualityPreset preset);
std::optional<QualityPreset> QualityPresetNamed(std::string_view name);

// `scale` within LowestScale..HighestScale (a value that is not a number: full scale).
float ClampRenderScale(float scale);

// The pixels of a view `pixels` long at `scale` of it: at least one.
int ScaledPixels(int pixels, float scale);

// The quality the game has chosen, which the render system puts into every frame it
// gathers (full quality until set). Set clamps the scale and keeps at least one light.
namespace RenderQualitySetting {
const RenderQuality& Current();
void Set(const RenderQuality& quality);
} // namespace RenderQualitySetting

} // namespace ng
