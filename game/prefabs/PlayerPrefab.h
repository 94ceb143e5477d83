#pragma once
// The first-person player: a rig ("Player") walking on a capsule, its camera
// ("MainCamera") and the heart point ("Heart") the rules measure distances and floors from.

#include "engine/core/Scene.h"

namespace ng::Prefabs {

constexpr float EyeHeight = 1.6f;   // metres above the feet
constexpr float HeartHeight = 1.2f;

GameObject* PlayerRig(Scene& scene, Vector3 feet, float yawDegrees);

} // namespace ng::Prefabs
