#pragma once
// The small things a level is strewn with: money bags, eyes and potions (tappable, on the
// "Interactable" layer), and the bare markers the monsters walk to (patrol points,
// starting positions).

#include "engine/core/Scene.h"

#include <string_view>

namespace ng::Prefabs {

GameObject* MoneyBag(Scene& scene, Vector3 position);
GameObject* EyeSpot(Scene& scene, Vector3 position);
GameObject* PotionSpot(Scene& scene, Vector3 position);
// An invisible point with a tag ("node", "StartingPosition", "Potion0"...).
GameObject* Marker(Scene& scene, std::string_view tag, Vector3 position);

} // namespace ng::Prefabs
