#include "game/world/FloorManager.h"

namespace ng {

int FloorManager::GetFloor(Vector3 position) const {
    if (position.y < floor1) return 0;
    if (position.y < floor2) return 1;
    return 2;
}

} // namespace ng
