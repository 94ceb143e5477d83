/*
 * Provides scalar helpers and two small value types, for vectors and for rotations, with the
 * simple arithmetic inline and the trigonometry defined out of line. The types build on the
 * helpers: interpolation clamps through Clamp01, and length checks compare with Epsilon. Rotations
 * combine by multiplication and act on vectors by multiplication too. Constructors and products do
 * not normalize, so code that chains many products has to call Normalized to keep unit length.
 */
#pragma once
// Vectors and rotations. Y is up, +Z is forward, +X is right; angles in degrees at the
// public surface, as the game's rules state them.

#include <cmath>

namespace ng {

namespace Mathf {
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
// Compared with lengths and squared lengths alike; against a squared length it means a length of
// about 0.001.
inline constexpr float Epsilon = 1e-6f;

// Expects low <= high. NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
// Holds at the ends: Lerp(10, 20, 1.5) is 20, while LerpUnclamped gives 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Wraps an angle in degrees into [0, 360).
float Repeat360(float degrees);
// Shortest signed difference from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
} // namespace Mathf

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // The divisor is not checked; zero yields infinities or NaN, which is why Normalized and
    // MoveTowards test the length first.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison per component, without tolerance, so two results that differ by rounding
    // are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    // Avoids the square root; compare it with a squared limit, for example 25 for a distance of 5.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Operand order sets the sign: Cross(Up(), Forward()) is Right(), and swapping them gives
    // Left().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component, which is how a scale with different factors per axis is
    // applied.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr float SqrDistance(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        const float c = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * c, a.y + (b.y - a.y) * c, a.z + (b.z - a.z) * c};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// The default w of 1 makes a default-constructed value the identity, not an all-zero quaternion,
// which is no rotation.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Rotation about Z, then X, then Y (yaw last), angles in degrees.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // A rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // This is the conjugate, which equals the inverse at unit length only; normalize first if the
    // length may have drifted.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // For unit inputs this is the cosine of half the angle between the rotations, negative when
    // the two lie in opposite hemispheres.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;

    // a * b applies b first and then a, so a parent's rotation goes on the left of its child's.
    // The order matters, and rounding makes long chains drift from unit length.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // q and -q compare unequal although they rotate alike; use Angle to compare rotations.
    constexpr bool operator==(const Quaternion&) const = default;
};

} // namespace ng
