#pragma once
// The shapes mesh renderers name ("capsule", "door", "bag"...), built from a few simple
// solids until the game has modelled meshes. Each named shape has the size and pivot its
// prefab expects (a capsule stands on its pivot, a door leaf hangs from its hinge); a
// name the table does not know becomes a unit box centred on its pivot.

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ng {

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices; // three per triangle
};

enum class ShapeKind { Box, Sphere, Capsule, Quad }; // a quad lies in the X/Y plane

struct ShapeRecipe {
    ShapeKind kind = ShapeKind::Box;
    Vector3 size = Vector3::One(); // metres: the bounding box of the shape
    Vector3 pivot;                 // where the shape's local origin sits, relative to its centre
};

namespace ProceduralMesh {
ShapeRecipe RecipeFor(std::string_view meshName);
MeshData Build(const ShapeRecipe& recipe);
} // namespace ProceduralMesh

} // namespace ng
