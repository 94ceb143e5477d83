#pragma once
// Engine vectors to and from Detour's float triples (same axes: Y up, metres).

#include "engine/core/Math.h"

namespace ng::detour {

struct Point {
    float v[3];
    explicit Point(Vector3 p) : v{p.x, p.y, p.z} {}
    operator const float*() const { return v; }
};

inline Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }

} // namespace ng::detour
