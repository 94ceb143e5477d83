/*
 * Builds the model, view and projection matrices and combines them. Points are column vectors, so
 * in a product the right-hand matrix acts first: projection * view * model.
 */
#include "engine/render/Matrix4.h"

namespace ng {

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each column is where a unit axis lands, scaled before it is turned. The bottom row stays 0,
    // 0, 0, 1 from the default identity.
    const Vector3 axes[3] = {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
                             rotation * Vector3{0, 0, scale.z}};
    Matrix4 out;
    for (int column = 0; column < 3; ++column) {
        out.At(0, column) = axes[column].x;
        out.At(1, column) = axes[column].y;
        out.At(2, column) = axes[column].z;
    }
    out.At(0, 3) = position.x;
    out.At(1, 3) = position.y;
    out.At(2, 3) = position.z;
    return out;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
    // The inverse of the camera's rigid transform, with eye-space Z negated so that the
    // camera's forward becomes OpenGL's -Z (and the handedness flips with it).
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 forward = rotation * Vector3::Forward();
    const Vector3 rows[3] = {right, up, -forward};
    Matrix4 out;
    for (int row = 0; row < 3; ++row) {
        out.At(row, 0) = rows[row].x;
        out.At(row, 1) = rows[row].y;
        out.At(row, 2) = rows[row].z;
        // Moves the viewer to the origin: unrotated at z = 5, this gives 5 in the third row, so a
        // point at z = 8 lands at -8 + 5 = -3, ahead.
        out.At(row, 3) = -Vector3::Dot(rows[row], position);
    }
    return out;
}

Matrix4 Matrix4::Perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    const float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    Matrix4 out;
    // Clears the default identity, whose last 1 would otherwise be added to w.
    out.m.fill(0);
    out.At(0, 0) = f / aspect;
    out.At(1, 1) = f;
    // With clips 1 and 3 these two entries are -2 and -3: eye z = -1 gives -1 / 1 = -1, and z = -3
    // gives 3 / 3 = 1.
    out.At(2, 2) = (farClip + nearClip) / (nearClip - farClip);
    out.At(2, 3) = 2 * farClip * nearClip / (nearClip - farClip);
    out.At(3, 2) = -1;
    return out;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, column);
            out.At(row, column) = sum;
        }
    }
    return out;
}

Vector3 Matrix4::TransformPoint(Vector3 p) const {
    float r[4];
    for (int row = 0; row < 4; ++row) r[row] = At(row, 0) * p.x + At(row, 1) * p.y + At(row, 2) * p.z + At(row, 3);
    // A w of 0 leaves the point undivided instead of dividing by zero.
    const float w = r[3] != 0 ? r[3] : 1;
    return {r[0] / w, r[1] / w, r[2] / w};
}

} // namespace ng
