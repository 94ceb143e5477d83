/*
 * Implements the angle, vector and quaternion operations that need roots, trigonometry or
 * branches. Rotations are built from half angles in radians, with the cosine part in w, and
 * EulerAngles takes them apart in the same axis order that Euler used. No function keeps state;
 * inputs too short to normalize give zero or identity instead of a division by almost nothing.
 * Slerp and the rotation of a vector expect unit quaternions.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace ng {

float Mathf::Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its dividend: -90 stays -90 here and becomes 270.
    if (r < 0) r += 360.0f;
    // A tiny negative such as -1e-7 plus 360 rounds to exactly 360 in float, which would break the
    // half-open range, so it becomes 0.
    return r >= 360.0f ? 0.0f : r;
}

float Mathf::DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which the next
    // line turns into -20.
    float d = Repeat360(to - from);
    return d > 180.0f ? d - 360.0f : d;
}

Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    return m > Mathf::Epsilon ? *this / m : Zero();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    // Returning the target itself prevents overshoot and lets callers reach exact equality. The
    // second test keeps the division below from a near-zero distance when maxDistance is negative.
    if (distance <= maxDistance || distance < Mathf::Epsilon) return target;
    return current + delta / distance * maxDistance;
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f, hy = yDegrees * Mathf::Deg2Rad * 0.5f,
                hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // The right operand acts first, and EulerAngles relies on this exact order.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    const float h = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    // Normalized yields length 1 or the zero vector, so this catches a forward too short to have a
    // direction.
    if (f.SqrMagnitude() < Mathf::Epsilon) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.SqrMagnitude() < Mathf::Epsilon) r = Vector3::Cross(Vector3::Forward(), f); // looking straight up or down
    r = r.Normalized();
    // f and r are perpendicular unit vectors, so u needs no normalizing.
    const Vector3 u = Vector3::Cross(f, r);
    // Basis columns r, u, f form the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves for one component first, with s equal to four times it, and divides by s
    // for the others. Choosing by trace and largest diagonal entry keeps s well away from zero. A
    // half turn about Y has diagonal (-1, 1, -1) and trace -1, so the m11 branch runs with s = 4
    // and y = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    // q and -q are the same rotation; flipping b makes the blend take the shorter arc.
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // sinTheta nears zero for almost equal rotations, so below about 3.6 degrees of rotation a
    // normalized linear blend replaces the division.
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / sinTheta, wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap stops rounding above 1 from making
    // acos return NaN. The dot is the cosine of half the angle, hence the doubling below.
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    const float m12 = 2 * (y * z - w * x);
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near 90 degrees of pitch both arguments of the usual yaw and roll atan2 calls approach zero,
    // so yaw is read from other matrix entries.
    if (std::fabs(sx) > 0.99999f) {
        // Looking straight up or down: roll folds into yaw.
        ex = std::asin(sx);
        ey = std::atan2(-(2 * (x * z - w * y)), 1 - 2 * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sx);
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    }
    return {Mathf::Repeat360(ex * Mathf::Rad2Deg), Mathf::Repeat360(ey * Mathf::Rad2Deg),
            Mathf::Repeat360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    return m > Mathf::Epsilon ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    const Vector3 q{x, y, z};
    // t is shared by both remaining terms. For a 90 degree yaw of (0, 0, 1), t is (1.414, 0, 0), t
    // * w adds (1, 0, 0) and the last cross product adds (0, 0, -1), giving (1, 0, 0).
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

} // namespace ng
