#pragma once
// The shapes mesh renderers name ("capsule", "door", "bag"...), built from simple solids
// until the game has modelled meshes. A shape is a few solids placed inside its bounding
// box, so one recipe keeps its proportions however large it is made. Each named shape has
// the size and pivot its prefab expects (a capsule stands on its pivot, a door leaf hangs
// from its hinge); a name the table does not know becomes a unit box centred on its pivot.

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ng {

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices; // three per triangle, counter-clockwise seen from outside
};

enum class ShapeKind {
    Box,      // narrows to `taper` at its far end along the axis (a wedge or pyramid when 0)
    Sphere,   // an ellipsoid filling its box
    Capsule,  // round caps of the smaller width across the axis, straight in between
    Cylinder, // narrows to `taper` at its far end (a cone when 0)
    Ring,     // a torus around the axis, as thick along it as its box
    Quad,     // a flat rectangle across the axis through the box's middle (a screen, a plane)
};

// The direction a solid runs along: its length, and the end a taper narrows toward.
enum class ShapeAxis { X, Y, Z, NegX, NegY, NegZ };

// One solid of a shape, in fractions of the shape's bounding box (each axis -0.5..0.5).
struct ShapePart {
    ShapeKind kind = ShapeKind::Box;
    Vector3 centre;
    Vector3 size = Vector3::One();
    ShapeAxis axis = ShapeAxis::Y;
    float taper = 1; // width at the far end of the axis, as a fraction of the near end's
};

struct ShapeRecipe {
    Vector3 size = Vector3::One(); // metres: the bounding box of the shape
    Vector3 pivot;                 // where the shape's local origin sits, relative to its centre
    std::span<const ShapePart> parts;
};

namespace ProceduralMesh {
ShapeRecipe RecipeFor(std::string_view meshName);
MeshData Build(const ShapeRecipe& recipe);
// Every name the table knows, for tools and tests that walk them all.
std::span<const std::string_view> Names();
} // namespace ProceduralMesh

} // namespace ng
