#pragma once
// The patrol points ("node") of the brains that walk between them: a random one to walk
// to next, and the one farthest from the player to put the monster back after a revive.

#include "engine/core/Math.h"

#include <vector>

namespace ng {

class GameObject;

namespace PatrolNodes {

// Any node, each as likely (the current one included); nullptr when there are none.
GameObject* Random(const std::vector<GameObject*>& nodes);
// The node with the largest squared distance to `point`, the first of them on a tie;
// nullptr when there are none.
GameObject* FarthestFrom(const std::vector<GameObject*>& nodes, Vector3 point);

} // namespace PatrolNodes

} // namespace ng
