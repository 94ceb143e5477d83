#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace ng {

float Ease(EaseType type, float t) {
    if (!(t > 0)) return 0; // also catches NaN from a zero-length run
    if (t >= 1) return 1;
    switch (type) {
    case EaseType::linear:
        return t;
    case EaseType::easeInQuad:
        return t * t;
    case EaseType::easeOutQuad:
        return t * (2 - t);
    case EaseType::easeInOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case EaseType::easeInOutSine:
        return 0.5f * (1 - std::cos(Mathf::Pi * t));
    case EaseType::easeOutBack: {
        // 1.70158 is the overshoot constant that peaks about 10% past the target.
        constexpr float overshoot = 1.70158f;
        const float u = t - 1;
        return 1 + u * u * ((overshoot + 1) * u + overshoot);
    }
    }
    return t;
}

} // namespace ng
