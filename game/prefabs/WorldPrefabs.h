#pragma once
// The fixed parts of a level: its static geometry, portals with their entry points and
// furniture that opens.

#include "engine/core/Scene.h"

#include <string_view>
#include <vector>

namespace ng::Prefabs {

// One static mesh collider for every floor, wall and stair of the level.
GameObject* LevelGeometry(Scene& scene, std::vector<Vector3> vertices, std::vector<uint32_t> indices);
// A portal ("portal") with its entry point as the child "EntryPoint".
GameObject* Portal(Scene& scene, Vector3 position, Vector3 entry);
// The child that draws a piece of furniture's body, stretched to its collider.
constexpr std::string_view FurnitureBodyName = "BodyShape";

// A piece of furniture standing on `low` (its footprint's lower corner) up to `high`,
// tappable, drawn as its kind, with what it holds inside ("nothing", "eyes", "potion", "bag").
GameObject* Furniture(Scene& scene, std::string_view kind, Vector3 low, Vector3 high, float yawDegrees,
                      std::string_view contains);

} // namespace ng::Prefabs
