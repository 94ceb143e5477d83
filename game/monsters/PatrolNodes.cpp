/*
 * Picks one node out of the caller's list, by chance or by distance, and leaves the list
 * unchanged.
 */
#include "game/monsters/PatrolNodes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace ng::PatrolNodes {

GameObject* Random(const std::vector<GameObject*>& nodes) {
    if (nodes.empty()) return nullptr;
    return nodes[static_cast<size_t>(ng::Random::Range(0, static_cast<int>(nodes.size())))];
}

GameObject* FarthestFrom(const std::vector<GameObject*>& nodes, Vector3 point) {
    GameObject* farthest = nullptr;
    // Lower than any squared distance, so the first node is taken even when it lies exactly on the
    // point.
    float best = -1;
    for (GameObject* node : nodes) {
        const float distance = Vector3::SqrDistance(node->transform().Position(), point);
        if (distance > best) {
            best = distance;
            farthest = node;
        }
    }
    return farthest;
}

} // namespace ng::PatrolNodes
