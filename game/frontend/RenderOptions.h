#pragma once
// The picture's cost options: the render scale (the 3D view drawn at 50-100 % of the
// window and stretched over it; the interface stays at the window's size) and the quality
// preset (low, medium, high). Picking a preset also sets the scale to the preset's own,
// which the player may then change. Each is a preference of its own, read back clamped (a
// stored value out of range or unknown is mended with one log line); a change is stored
// and put into the renderer at once, and a level's start puts the stored ones back. The
// command line may override either for the run without storing it (a preset alone brings
// its scale); the options rows then store and apply what the player picks.

#include "engine/render/RenderQuality.h"

#include <optional>

namespace ng::RenderOptions {

float RenderScale();
void SetRenderScale(float scale);
QualityPreset Quality();
void SetQuality(QualityPreset preset);

// For this run only, over what is stored; nothing: the stored value.
void Override(std::optional<QualityPreset> preset, std::optional<float> scale);

// The chosen preset at the chosen scale, into the renderer's setting.
void Apply();

} // namespace ng::RenderOptions
