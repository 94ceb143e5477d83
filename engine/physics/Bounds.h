#pragma once
// An axis-aligned box in world space: what a collider covers, for quick rejection tests
// and for placing things (spawn points, nav obstacles) around a shape.

#include "engine/core/Math.h"

namespace ng {

struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size on each axis

    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Squared distance from a point to the box (0 inside): range checks without a root.
    float SqrDistance(Vector3 point) const;
};

} // namespace ng
