#pragma once
// A 4x4 matrix for the renderer, column-major as OpenGL reads it. The engine's world is
// left-handed (+Z forward); the view matrix turns it into OpenGL's right-handed eye space
// (the camera looks down -Z), so projections follow OpenGL's conventions.

#include "engine/core/Math.h"

#include <array>

namespace ng {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // m[column * 4 + row]

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    const float* Data() const { return m.data(); }

    static Matrix4 Identity() { return {}; }
    // Translation, then rotation, then scale applied to a point (the usual model matrix).
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // From world space to OpenGL eye space for a viewer at `position` turned by `rotation`.
    static Matrix4 View(Vector3 position, Quaternion rotation);
    // OpenGL clip space; `fieldOfView` vertical in degrees, depth mapped to -1..1.
    static Matrix4 Perspective(float fieldOfView, float aspect, float nearClip, float farClip);

    Matrix4 operator*(const Matrix4& o) const;
    // The point with w = 1, divided by the resulting w.
    Vector3 TransformPoint(Vector3 p) const;
};

} // namespace ng
