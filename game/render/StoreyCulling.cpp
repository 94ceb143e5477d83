/*
 * Turns the camera's position into a range of storeys each LateUpdate and gives the camera one box
 * around them as its visible volume. SeenFrom chooses the range from the storeys' floors and the
 * stairwells, and LateUpdate merges the two end boxes. With no storeys the volume is reset.
 */
#include "game/render/StoreyCulling.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace ng {

void StoreyCulling::Start() {
    if (!camera) camera = Handle<Camera>(gameObject().GetComponent<Camera>());
}

std::pair<int, int> StoreyCulling::SeenFrom(Vector3 eye) const {
    if (storeys.empty()) return {-1, -1};
    int standing = 0;
    // The last floor at or below the eye wins, which needs the bottom-up order. With floors at 0,
    // 3 and 6, an eye at 4.5 ends on index 1; an eye below them all keeps 0.
    for (size_t i = 0; i < storeys.size(); ++i) {
        if (eye.y >= storeys[i].low.y) standing = static_cast<int>(i);
    }
    int first = standing, last = standing;
    const BoundingBox point{eye, eye};
    for (const Stairwell& stairwell : stairwells) {
        if (!stairwell.area.Overlaps(point)) continue;
        first = std::min(first, stairwell.lower);
        last = std::max(last, stairwell.upper);
    }
    // Clamping keeps a stairwell's indices inside the list that LateUpdate reads with them.
    const int top = static_cast<int>(storeys.size()) - 1;
    return {std::clamp(first, 0, top), std::clamp(last, 0, top)};
}

void StoreyCulling::LateUpdate() {
    Camera* view = camera.Get();
    if (!view) return;
    const auto [first, last] = SeenFrom(view->transform().Position());
    if (first < 0) {
        view->visibleVolume.reset();
        return;
    }
    const BoundingBox& low = storeys[static_cast<size_t>(first)];
    const BoundingBox& high = storeys[static_cast<size_t>(last)];
    view->visibleVolume = BoundingBox{{std::min(low.low.x, high.low.x), low.low.y, std::min(low.low.z, high.low.z)},
                                      {std::max(low.high.x, high.high.x), high.high.y, std::max(low.high.z, high.high.z)}};
}

} // namespace ng
