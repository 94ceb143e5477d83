#include "engine/render/MeshSolids.h"

#include <algorithm>
#include <cmath>

namespace ng::MeshSolids {

namespace {

constexpr int Segments = 16; // around every round solid; a multiple of 4 reaches the box's faces
constexpr int Rings = 12;    // pole to pole on spheres and capsule caps

// A right-handed frame whose third axis runs along the solid, so each solid is written
// once, standing up, and winds outward whichever way it is laid.
struct Frame {
    Vector3 centre, across1, across2, along; // each scaled by the solid's half size on it

    Vector3 At(float a, float b, float c) const { return centre + across1 * a + across2 * b + along * c; }
};

Frame FrameFor(Vector3 centre, Vector3 half, ShapeAxis axis) {
    const Vector3 x{half.x, 0, 0}, y{0, half.y, 0}, z{0, 0, half.z};
    switch (axis) {
    case ShapeAxis::X: return {centre, y, z, x};
    case ShapeAxis::Y: return {centre, z, x, y};
    case ShapeAxis::Z: return {centre, x, y, z};
    case ShapeAxis::NegX: return {centre, y, -z, -x};
    case ShapeAxis::NegY: return {centre, z, -x, -y};
    case ShapeAxis::NegZ: return {centre, x, -y, -z};
    }
    return {centre, z, x, y};
}

uint32_t Next(const MeshData& mesh) { return static_cast<uint32_t>(mesh.positions.size()); }

void Triangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.push_back(a);
    mesh.indices.push_back(b);
    mesh.indices.push_back(c);
}

// Rows of (Segments + 1) vertices from the top down, stitched into a band; the first and
// last column meet at the seam.
void StitchRows(MeshData& mesh, uint32_t base, int rows) {
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < Segments; ++s) {
            const uint32_t a = base + static_cast<uint32_t>(r * (Segments + 1) + s), b = a + Segments + 1;
            Triangle(mesh, a, b, a + 1);
            Triangle(mesh, a + 1, b, b + 1);
        }
    }
}

float Azimuth(int s) { return 2 * Mathf::Pi * static_cast<float>(s) / Segments; }

void AddRing(MeshData& mesh, const Frame& frame, float radius, float c) {
    for (int s = 0; s <= Segments; ++s) {
        mesh.positions.push_back(frame.At(std::cos(Azimuth(s)) * radius, std::sin(Azimuth(s)) * radius, c));
    }
}

void AddBox(MeshData& mesh, const Frame& frame, float taper) {
    const uint32_t base = Next(mesh);
    // Corners by bits (across1, across2, along); the far end narrows by the taper.
    for (int i = 0; i < 8; ++i) {
        const float width = i & 4 ? taper : 1.0f;
        mesh.positions.push_back(frame.At(i & 1 ? width : -width, i & 2 ? width : -width, i & 4 ? 1.0f : -1.0f));
    }
    constexpr uint32_t faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& f : faces) {
        Triangle(mesh, base + f[0], base + f[1], base + f[2]);
        Triangle(mesh, base + f[0], base + f[2], base + f[3]);
    }
}

// A sphere of `radius` (in frame units) whose upper half is raised by `stretch` and lower
// half lowered by it: a capsule when stretch > 0, with its straight part as its own band.
void AddRoundSolid(MeshData& mesh, const Frame& frame, float radius, float stretch) {
    const uint32_t base = Next(mesh);
    for (int ring = 0; ring <= Rings; ++ring) {
        const float polar = Mathf::Pi * static_cast<float>(ring) / Rings;
        const float lift = ring <= Rings / 2 ? stretch : -stretch;
        AddRing(mesh, frame, std::sin(polar) * radius, std::cos(polar) * radius + lift);
        if (ring == Rings / 2 && stretch > 0) AddRing(mesh, frame, radius, -stretch);
    }
    StitchRows(mesh, base, static_cast<int>((Next(mesh) - base) / (Segments + 1)));
}

void AddCylinder(MeshData& mesh, const Frame& frame, float taper) {
    const uint32_t base = Next(mesh);
    AddRing(mesh, frame, taper, 1);
    AddRing(mesh, frame, 1, -1);
    StitchRows(mesh, base, 2);
    const uint32_t top = Next(mesh);
    mesh.positions.push_back(frame.At(0, 0, 1));
    const uint32_t bottom = Next(mesh);
    mesh.positions.push_back(frame.At(0, 0, -1));
    for (uint32_t s = 0; s < Segments; ++s) {
        Triangle(mesh, top, base + s, base + s + 1);
        Triangle(mesh, bottom, base + Segments + 1 + s + 1, base + Segments + 1 + s);
    }
}

// The tube is round when the box is square across the axis: its radius is the box's
// half length along the axis, the rest of the width is the hole.
void AddTorus(MeshData& mesh, const Frame& frame) {
    const float across = std::min(frame.across1.Magnitude(), frame.across2.Magnitude());
    const float tube = std::min(1.0f, frame.along.Magnitude() / std::max(1e-6f, across));
    const float middle = 1 - tube;
    const uint32_t base = Next(mesh);
    for (int ring = 0; ring <= Segments; ++ring) {
        const float around = Azimuth(ring);
        const float reach = middle + tube * std::cos(around);
        // Down the outside first, as a sphere's rows run, so the band winds outward.
        AddRing(mesh, frame, reach, -std::sin(around));
    }
    StitchRows(mesh, base, Segments + 1);
}

} // namespace

void Add(MeshData& mesh, ShapeKind kind, Vector3 centre, Vector3 half, ShapeAxis axis, float taper) {
    const Frame frame = FrameFor(centre, half, axis);
    switch (kind) {
    case ShapeKind::Box: AddBox(mesh, frame, taper); break;
    case ShapeKind::Sphere: AddRoundSolid(mesh, frame, 1, 0); break;
    case ShapeKind::Capsule: {
        // Round in metres: the caps take the smaller width, whatever the length.
        const Frame metric{centre, frame.across1.Normalized(), frame.across2.Normalized(), frame.along.Normalized()};
        const float radius = std::min(frame.across1.Magnitude(), frame.across2.Magnitude());
        AddRoundSolid(mesh, metric, radius, std::max(0.0f, frame.along.Magnitude() - radius));
        break;
    }
    case ShapeKind::Cylinder: AddCylinder(mesh, frame, taper); break;
    case ShapeKind::Ring: AddTorus(mesh, frame); break;
    case ShapeKind::Quad: {
        const uint32_t base = Next(mesh);
        for (int i = 0; i < 4; ++i) mesh.positions.push_back(frame.At(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, 0));
        Triangle(mesh, base, base + 1, base + 3);
        Triangle(mesh, base, base + 3, base + 2);
        break;
    }
    }
}

} // namespace ng::MeshSolids
