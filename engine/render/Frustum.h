#pragma once
// The space a view sees, as six planes facing inward, for culling what lies wholly
// outside it. The tests are conservative: something near a corner may pass though it
// misses, nothing seen is ever dropped.

#include "engine/render/BoundingBox.h"
#include "engine/render/Matrix4.h"

#include <array>

namespace ng {

class Frustum {
public:
    // From OpenGL clip space (the projection times the view matrix).
    static Frustum FromViewProjection(const Matrix4& viewProjection);

    bool Touches(Vector3 centre, float radius) const;
    bool Touches(const BoundingBox& box) const;

private:
    struct Plane {
        Vector3 normal;
        float offset = 0; // inside where Dot(normal, p) + offset >= 0
    };
    std::array<Plane, 6> planes{};
};

} // namespace ng
