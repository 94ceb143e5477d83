/*
 * Tests boxes axis by axis from centre and half size; touching counts as contained or
 * intersecting.
 */
#include "engine/physics/Bounds.h"

#include <algorithm>
#include <cmath>

namespace ng {

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

bool Bounds::Contains(Vector3 point) const {
    const Vector3 d = point - center;
    return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y && std::fabs(d.z) <= extents.z;
}

// Boxes overlap when, on every axis, their centres are no further apart than the two half sizes
// added.
bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 d = other.center - center;
    return std::fabs(d.x) <= extents.x + other.extents.x && std::fabs(d.y) <= extents.y + other.extents.y &&
           std::fabs(d.z) <= extents.z + other.extents.z;
}

// An offset of 4 against a half size of 1 leaves a gap of 3, adding 9.
float Bounds::SqrDistance(Vector3 point) const {
    auto outside = [](float offset, float half) { return std::max(std::fabs(offset) - half, 0.0f); };
    const Vector3 d = point - center;
    const Vector3 gap{outside(d.x, extents.x), outside(d.y, extents.y), outside(d.z, extents.z)};
    return gap.SqrMagnitude();
}

} // namespace ng
