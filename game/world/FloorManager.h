#pragma once
// Which floor a point is on. Levels are buildings of up to three floors; the level file
// gives the heights at which floor 1 and floor 2 begin.

#include "engine/core/Math.h"
#include "game/core/CustomSingleton.h"

namespace ng {

class FloorManager : public CustomSingleton<FloorManager> {
public:
    float floor1 = 2.5f; // metres: from here up is floor 1
    float floor2 = 5.5f; // metres: from here up is floor 2

    // 0 below floor1, 1 below floor2, else 2 (a point exactly at a boundary is on the upper floor).
    int GetFloor(Vector3 position) const;
};

} // namespace ng
