#pragma once
// The brain of the monsters that walk between patrol nodes (Daruro, and the custom
// monster): patrol to random nodes, chase the player while it sees him, search the spot
// where he was last seen, and attack when close enough. One speed for all of it: the
// one the patrol gives the agent.

#include "game/monsters/StalkingBrain.h"

namespace ng {

class DaruroManager : public StalkingBrain {
public:
    DaruroManager();

protected:
    Routine Patrol() override { return WalkToNode(); }
    // The node farthest from the player.
    std::optional<Vector3> RevivePoint() override;
};

} // namespace ng
