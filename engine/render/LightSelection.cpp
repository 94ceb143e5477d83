/*
 * Picks the lights worth drawing for one view: culls by range, frustum, visible box and distance,
 * then keeps the nearest few.
 */
#include "engine/render/LightSelection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ng {

float FogReach(float falloffFactor, float left) {
    if (falloffFactor <= 0 || left <= 0) return std::numeric_limits<float>::infinity();
    // Solves e^(-falloff * d) = left for d: a falloff of 0.1 and 0.03 left give about 35 metres.
    // Capping `left` at 1 keeps the result from going negative.
    return std::log(1 / std::min(left, 1.0f)) / falloffFactor;
}

BoundingBox LitBox(const LightView& light) {
    const Vector3 reach{light.range, light.range, light.range};
    return light.volume.Intersection({light.position - reach, light.position + reach});
}

void SelectLights(const std::vector<LightView>& lights, const Frustum& view, Vector3 eye, float reach, size_t cap,
                  std::vector<int>& chosen, const BoundingBox& visible) {
    chosen.clear();
    const auto gap = [&](int index) {
        const LightView& light = lights[static_cast<size_t>(index)];
        const float toSphere = Vector3::Distance(light.position, eye) - light.range;
        // Never below 0, even inside the sphere, so lights whose range and box both hold the eye
        // tie, in no set order.
        return std::max(toSphere, std::sqrt(LitBox(light).SqrDistanceTo(eye)));
    };
    for (size_t i = 0; i < lights.size(); ++i) {
        const LightView& light = lights[i];
        if (light.range <= 0 || !view.Touches(light.position, light.range)) continue;
        const BoundingBox lit = LitBox(light);
        if (lit.IsEmpty() || !lit.Overlaps(visible) || !view.Touches(lit)) continue;
        if (gap(static_cast<int>(i)) >= reach) continue;
        chosen.push_back(static_cast<int>(i));
    }
    const size_t kept = std::min(cap, chosen.size());
    // Only the first `kept` need sorting, since the resize drops the rest.
    std::partial_sort(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(kept), chosen.end(),
                      [&](int a, int b) { return gap(a) < gap(b); });
    chosen.resize(kept);
}

} // namespace ng
