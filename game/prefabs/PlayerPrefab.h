#pragma once
// The first-person player: a rig ("Player") walking on a capsule, its camera
// ("MainCamera"), the heart point ("Heart") the rules measure distances and floors from,
// and a body that other cameras see but the player's own eye does not.

#include "engine/core/Scene.h"
#include "engine/render/Color.h"

#include <string_view>

namespace ng::Prefabs {

constexpr float EyeHeight = 1.6f;   // metres above the feet
constexpr float HeartHeight = 1.2f;
constexpr std::string_view PlayerBodyLayer = "PlayerBody";
constexpr Color PlayerSkin{0.85f, 0.68f, 0.55f, 1};

GameObject* PlayerRig(Scene& scene, Vector3 feet, float yawDegrees);

} // namespace ng::Prefabs
