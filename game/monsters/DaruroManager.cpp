/*
 * Sets up the shared stalking hunt for a node walker and revives it at the node farthest from the
 * player.
 */
#include "game/monsters/DaruroManager.h"

#include "engine/core/GameObject.h"
#include "game/monsters/PatrolNodes.h"

namespace ng {

DaruroManager::DaruroManager()
    : StalkingBrain({.shout = "shout", .chasesHeart = false, .inactiveAtCatch = false, .overlayInCloseUp = false}) {}

std::optional<Vector3> DaruroManager::RevivePoint() {
    const Transform* rig = playerT();
    const GameObject* farthest = rig ? PatrolNodes::FarthestFrom(nodes, rig->Position()) : nullptr;
    // Covers both a missing player and a search that found no node.
    if (!farthest) return std::nullopt;
    return farthest->transform().Position();
}

} // namespace ng
