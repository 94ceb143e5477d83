#pragma once
// An axis-aligned box, what a mesh or a section of one spans: the renderer culls and
// picks lights by it.

#include "engine/render/Matrix4.h"

#include <algorithm>
#include <cmath>

namespace ng {

struct BoundingBox {
    Vector3 low, high;

    // A box that holds anything the game will place (and stays finite for the shaders).
    static constexpr BoundingBox Everywhere() { return {{-1e30f, -1e30f, -1e30f}, {1e30f, 1e30f, 1e30f}}; }

    Vector3 Centre() const { return (low + high) * 0.5f; }
    bool IsEmpty() const { return low.x > high.x || low.y > high.y || low.z > high.z; }
    // Whether the two share a point (touching faces count).
    bool Overlaps(const BoundingBox& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y &&
               low.z <= other.high.z && other.low.z <= high.z;
    }
    // The box both hold; meaningful where they overlap.
    BoundingBox Intersection(const BoundingBox& other) const {
        return {{std::max(low.x, other.low.x), std::max(low.y, other.low.y), std::max(low.z, other.low.z)},
                {std::min(high.x, other.high.x), std::min(high.y, other.high.y), std::min(high.z, other.high.z)}};
    }
    // The box around this one moved by `model`: each world axis takes the absolute sum of
    // the matrix's contributions, so a rotated box is bounded without its eight corners.
    BoundingBox Transformed(const Matrix4& model) const {
        const Vector3 centre = model.TransformPoint(Centre());
        const Vector3 half = (high - low) * 0.5f;
        const auto reach = [&](int row) {
            return std::abs(model.At(row, 0)) * half.x + std::abs(model.At(row, 1)) * half.y + std::abs(model.At(row, 2)) * half.z;
        };
        const Vector3 extent{reach(0), reach(1), reach(2)};
        return {centre - extent, centre + extent};
    }
    // The square of the distance from `point` to the nearest point of the box (0 inside).
    float SqrDistanceTo(Vector3 point) const {
        const Vector3 nearest{std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y),
                              std::clamp(point.z, low.z, high.z)};
        return Vector3::SqrDistance(point, nearest);
    }
};

} // namespace ng
