#pragma once
// Which lights a view needs: every light a fragment loops over costs, most of all on a
// software renderer, so a view keeps only the lights that can reach something it shows.

#include "engine/render/Frustum.h"
#include "engine/render/RenderFrame.h"

#include <cstddef>
#include <vector>

namespace ng {

// The share of a surface's colour the fog leaves where a light stops being worth its cost.
inline constexpr float FogLeavesLittle = 0.03f;

// Metres from the eye beyond which the fog (1 - e^(-falloff * distance)) leaves at most
// `left` of a colour; without fog, everything stays in reach.
float FogReach(float falloffFactor, float left = FogLeavesLittle);

// What of the world a light can light: its own volume cut to the box around its range.
// Empty (low above high on some axis) when the two do not meet.
BoundingBox LitBox(const LightView& light);

// Fills `chosen` with indices into `lights`: those whose lit box meets the view (its
// frustum and the volume it sees into) and comes nearer the eye than `reach`, nearest
// first (by the distance from the eye to the edge of the sphere, or to the lit box where
// that is further), at most `cap` of them. Allocates only when `chosen` must grow.
void SelectLights(const std::vector<LightView>& lights, const Frustum& view, Vector3 eye, float reach, size_t cap,
                  std::vector<int>& chosen, const BoundingBox& visible = BoundingBox::Everywhere());

} // namespace ng
