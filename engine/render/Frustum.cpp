#include "engine/render/Frustum.h"

namespace ng {

Frustum Frustum::FromViewProjection(const Matrix4& m) {
    // A point is seen where -w <= x, y, z <= w in clip space; each bound is a plane made
    // of the matrix's last row plus or minus one of the others.
    Frustum frustum;
    int next = 0;
    for (int row = 0; row < 3; ++row) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 normal{m.At(3, 0) + sign * m.At(row, 0), m.At(3, 1) + sign * m.At(row, 1),
                                 m.At(3, 2) + sign * m.At(row, 2)};
            const float offset = m.At(3, 3) + sign * m.At(row, 3);
            const float length = normal.Magnitude();
            frustum.planes[static_cast<size_t>(next++)] =
                length > 0 ? Plane{normal / length, offset / length} : Plane{{0, 0, 0}, 1};
        }
    }
    return frustum;
}

bool Frustum::Touches(Vector3 centre, float radius) const {
    for (const Plane& plane : planes) {
        if (Vector3::Dot(plane.normal, centre) + plane.offset < -radius) return false;
    }
    return true;
}

bool Frustum::Touches(const BoundingBox& box) const {
    for (const Plane& plane : planes) {
        // The corner furthest along the plane's normal: if even it is outside, all are.
        const Vector3 far{plane.normal.x >= 0 ? box.high.x : box.low.x, plane.normal.y >= 0 ? box.high.y : box.low.y,
                          plane.normal.z >= 0 ? box.high.z : box.low.z};
        if (Vector3::Dot(plane.normal, far) + plane.offset < 0) return false;
    }
    return true;
}

} // namespace ng
