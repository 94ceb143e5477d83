#pragma once
// What the navigation mesh of a level is built from: the level's static geometry plus the
// furniture that stands in the way. Door leaves stay out, so doorways remain open.

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "game/scenes/LevelGeometry.h"

namespace ng {

NavMeshGeometry LevelNavigationGeometry(const LevelFile& level, const LevelGeometry& geometry);

// Routes keep a hand's width more than the player's own radius (0.3 m) from walls, so a
// player following one never scrapes a corner or a ceiling edge; the player's height
// plus headroom keeps routes out from under low ceilings.
NavMeshBuildSettings LevelNavMeshSettings();

// Where a piece of furniture stands: its footprint and height, in world space.
struct FurnitureBox {
    Vector3 low, high;
};
std::optional<FurnitureBox> FurnitureFootprint(const LevelFile& level, const LevelObject& object);

} // namespace ng
