#include "engine/render/ProceduralMesh.h"

#include <algorithm>

namespace ng {

namespace {

struct NamedShape {
    std::string_view name;
    ShapeRecipe recipe;
};

// Sizes follow the prefabs: a monster's capsule collider (0.4 radius, 2 high, feet at the
// pivot), a door leaf 1 wide and 2 high hinged at its left edge, a drawer front.
constexpr NamedShape namedShapes[] = {
    {"box", {ShapeKind::Box, {1, 1, 1}, {0, 0, 0}}},
    {"capsule", {ShapeKind::Capsule, {0.8f, 2, 0.8f}, {0, -1, 0}}},
    {"sphere", {ShapeKind::Sphere, {1, 1, 1}, {0, 0, 0}}},
    {"eye", {ShapeKind::Sphere, {0.15f, 0.15f, 0.15f}, {0, 0, 0}}},
    {"bag", {ShapeKind::Box, {0.35f, 0.3f, 0.25f}, {0, -0.15f, 0}}},
    {"treats", {ShapeKind::Sphere, {0.3f, 0.3f, 0.3f}, {0, -0.15f, 0}}},
    {"door", {ShapeKind::Box, {1, 2, 0.05f}, {-0.5f, -1, 0}}},
    {"drawer", {ShapeKind::Box, {1, 0.3f, 0.05f}, {0, -0.15f, 0}}},
    {"quad", {ShapeKind::Quad, {1, 1, 0}, {0, 0, 0}}},
};

void AddBox(MeshData& mesh, Vector3 centre, Vector3 half) {
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    for (int i = 0; i < 8; ++i) {
        mesh.positions.push_back(centre + Vector3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z});
    }
    // Corners by bits (x, y, z); two triangles per face.
    constexpr uint32_t faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : faces) {
        for (uint32_t i : {f[0], f[1], f[2], f[0], f[2], f[3]}) mesh.indices.push_back(base + i);
    }
}

void AddQuad(MeshData& mesh, Vector3 centre, Vector3 half) {
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    for (int i = 0; i < 4; ++i) mesh.positions.push_back(centre + Vector3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, 0});
    for (uint32_t i : {0u, 1u, 3u, 0u, 3u, 2u}) mesh.indices.push_back(base + i);
}

// A sphere of `radius` whose upper half is raised by `stretch` (a capsule when stretch > 0).
void AddRoundSolid(MeshData& mesh, Vector3 centre, float radius, float stretch) {
    constexpr int Rings = 12, Segments = 16;
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    // Two equator rings when stretched, so the straight part is its own band.
    for (int ring = 0; ring <= Rings; ++ring) {
        const float polar = Mathf::Pi * static_cast<float>(ring) / Rings;
        const float y = std::cos(polar) * radius, across = std::sin(polar) * radius;
        const float lift = ring <= Rings / 2 ? stretch * 0.5f : -stretch * 0.5f;
        for (int s = 0; s <= Segments; ++s) {
            const float azimuth = 2 * Mathf::Pi * static_cast<float>(s) / Segments;
            mesh.positions.push_back(centre + Vector3{std::cos(azimuth) * across, y + lift, std::sin(azimuth) * across});
        }
        if (ring == Rings / 2 && stretch > 0) {
            for (int s = 0; s <= Segments; ++s) {
                const float azimuth = 2 * Mathf::Pi * static_cast<float>(s) / Segments;
                mesh.positions.push_back(centre + Vector3{std::cos(azimuth) * radius, -stretch * 0.5f, std::sin(azimuth) * radius});
            }
        }
    }
    const int rows = static_cast<int>((mesh.positions.size() - base) / (Segments + 1));
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < Segments; ++s) {
            const uint32_t a = base + static_cast<uint32_t>(r * (Segments + 1) + s), b = a + Segments + 1;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(i);
        }
    }
}

} // namespace

ShapeRecipe ProceduralMesh::RecipeFor(std::string_view meshName) {
    for (const NamedShape& shape : namedShapes) {
        if (shape.name == meshName) return shape.recipe;
    }
    return {};
}

MeshData ProceduralMesh::Build(const ShapeRecipe& recipe) {
    MeshData mesh;
    const Vector3 centre = -recipe.pivot;
    const Vector3 half = recipe.size * 0.5f;
    switch (recipe.kind) {
    case ShapeKind::Box: AddBox(mesh, centre, half); break;
    case ShapeKind::Quad: AddQuad(mesh, centre, half); break;
    case ShapeKind::Sphere: AddRoundSolid(mesh, centre, std::min({half.x, half.y, half.z}), 0); break;
    case ShapeKind::Capsule: {
        const float radius = std::min(half.x, half.z);
        AddRoundSolid(mesh, centre, radius, std::max(0.0f, recipe.size.y - 2 * radius));
        break;
    }
    }
    return mesh;
}

} // namespace ng
