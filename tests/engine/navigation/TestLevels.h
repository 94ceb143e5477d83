#pragma once
// Small levels built in code for the navigation tests, each a few boxes and floors.

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshPath.h"

namespace ng::test {

// 20 m × 20 m of floor at y = 0, centred on the origin.
NavMeshGeometry FlatFloor();

// FlatFloor split along z = 0 by a 2.5 m wall with one doorway over x ∈ [kDoorMinX, kDoorMaxX].
inline constexpr float kDoorMinX = 4.0f;
inline constexpr float kDoorMaxX = 5.2f;
NavMeshGeometry WallWithDoorway();

// FlatFloor with a 2 m × 2 m block, 1.5 m tall, on the origin.
NavMeshGeometry FloorWithBox();

// FlatFloor plus a platform 1 m up and 4 m off its +x edge that nothing leads to.
inline constexpr Vector3 kIslandTop{16.0f, 1.0f, 0.0f};
NavMeshGeometry FloorAndIsland();

// A ground floor (x, z ∈ [0, 20], y = 0) under a mezzanine at y = kUpperY over z ∈ [10, 20],
// joined by a 30° ramp over x ∈ [16, 19] that climbs toward +z and lands on the mezzanine edge.
inline constexpr float kUpperY = 3.0f;
NavMeshGeometry TwoFloorsWithRamp();

// A building of 60 m × 40 m with three storeys 3.5 m apart, rooms of 10 m × 10 m with
// a doorway in every wall, and ramps from storey to storey in the corner room.
inline constexpr float kStoreyHeight = 3.5f;
NavMeshGeometry ThreeStoreyBuilding();

// True when a path's straight segments pass through the open rectangle on the xz plane.
bool PathCrossesRect(const NavMeshPath& path, float minX, float minZ, float maxX, float maxZ);

} // namespace ng::test
