#pragma once
// Where a player exploring a level would go to have a look: the rooms of every floor, each
// with a few points spread over it, on the navigation mesh.

#include "engine/core/Math.h"

#include <vector>

namespace ng {

class NavMesh;
struct LoadedLevel;

std::vector<Vector3> PlacesToLook(const LoadedLevel& level, const NavMesh& navMesh);

} // namespace ng
