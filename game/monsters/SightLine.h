#pragma once
// The line of sight to the player that monsters and the running pumpkin share: one ray
// from an eye to the player's heart point, up to 18 units, against the given layers. The
// player is in sight when the first thing the ray hits is on the "LocalPlayer" layer;
// anything else first (a wall, a closed door, the wardrobe he hides in) hides him.

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>

namespace ng {

class Transform;

namespace SightLine {

inline constexpr float Distance = 18.0f;

// `direction` gets the eye-to-heart vector and `hit` what the ray met, for whoever wants
// to know what blocked the view. False without a heart or a physics world.
bool SeesPlayer(Vector3 origin, const Transform* heart, uint32_t layers, Vector3& direction, std::optional<RaycastHit>& hit);

} // namespace SightLine
} // namespace ng
