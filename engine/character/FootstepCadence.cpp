#include "engine/character/FootstepCadence.h"

#include "engine/character/ControllerEffects.h"

#include <algorithm>

namespace ng {

bool FootstepCadence::Advance(float distance, float speed, bool grounded, const ControllerEffects& effects) {
    if (!grounded || speed < minimumSpeed) return false;
    const float stride = std::max(strideLength * effects.strideMultiplier * (1 + effects.swayStride), 0.05f);
    travelled += distance;
    if (travelled < stride) return false;
    // One step per frame at most; a jump across the map is no drum roll.
    travelled = std::min(travelled - stride, stride * 0.5f);
    return true;
}

} // namespace ng
