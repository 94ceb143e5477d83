#include "engine/render/ProceduralMesh.h"

#include "engine/render/MeshSolids.h"

#include <array>

namespace ng {

namespace {

using enum ShapeKind;
using enum ShapeAxis;

constexpr ShapePart Part(ShapeKind kind, Vector3 centre, Vector3 size, ShapeAxis axis = Y, float taper = 1) {
    return {kind, centre, size, axis, taper};
}

constexpr ShapePart whole[] = {Part(Box, {}, {1, 1, 1})};
constexpr ShapePart plane[] = {Part(Quad, {}, {1, 1, 0}, Z)};
constexpr ShapePart ball[] = {Part(Sphere, {}, {1, 1, 1})};
constexpr ShapePart pill[] = {Part(Capsule, {}, {1, 1, 1})};
constexpr ShapePart drum[] = {Part(Cylinder, {}, {1, 1, 1})};
constexpr ShapePart spike[] = {Part(Cylinder, {}, {1, 1, 1}, Y, 0)};
constexpr ShapePart skirt[] = {Part(Cylinder, {}, {1, 1, 1}, Y, 0.45f)};

// An arm or leg hanging from its joint: thinner toward the hand or foot, rounded at both.
constexpr ShapePart limb[] = {
    Part(Sphere, {0, 0.4f, 0}, {1, 0.2f, 1}),
    Part(Cylinder, {0, 0, 0}, {0.9f, 0.84f, 0.9f}, NegY, 0.7f),
    Part(Sphere, {0, -0.42f, 0}, {0.7f, 0.16f, 0.7f}),
};

constexpr ShapePart hat[] = {
    Part(Cylinder, {0, -0.47f, 0}, {1, 0.06f, 1}),
    Part(Cylinder, {0, 0.03f, 0}, {0.5f, 0.94f, 0.5f}, Y, 0.1f),
};

// A sack gathered at the neck by a cord, its mouth flaring above the tie.
constexpr ShapePart sack[] = {
    Part(Sphere, {0, -0.18f, 0}, {1, 0.64f, 1}),
    Part(Cylinder, {0, 0.2f, 0}, {0.36f, 0.16f, 0.36f}, Y, 0.7f),
    Part(Ring, {0, 0.24f, 0}, {0.42f, 0.08f, 0.42f}),
    Part(Cylinder, {0, 0.39f, 0}, {0.5f, 0.22f, 0.5f}, NegY, 0.4f),
};

// An eyeball looking along +Z, its iris a low dome on the front.
constexpr ShapePart eyeball[] = {
    Part(Sphere, {0, 0, -0.03f}, {1, 1, 0.94f}),
    Part(Cylinder, {0, 0, 0.43f}, {0.52f, 0.52f, 0.14f}, Z, 0.7f),
};

constexpr ShapePart bottle[] = {
    Part(Sphere, {0, -0.22f, 0}, {1, 0.56f, 1}),
    Part(Cylinder, {0, 0.14f, 0}, {0.3f, 0.3f, 0.3f}),
    Part(Ring, {0, 0.3f, 0}, {0.4f, 0.06f, 0.4f}),
    Part(Cylinder, {0, 0.39f, 0}, {0.24f, 0.22f, 0.24f}, NegY, 0.85f),
};

// A panelled leaf with a knob through it, hinged at its left edge; the knob stands out
// from both faces, the leaf itself is as thick as the door's collider.
constexpr ShapePart leaf[] = {
    Part(Box, {}, {1, 1, 0.34f}),
    Part(Box, {0, 0.22f, 0}, {0.7f, 0.38f, 0.44f}),
    Part(Box, {0, -0.24f, 0}, {0.7f, 0.4f, 0.44f}),
    Part(Box, {0.38f, -0.02f, 0}, {0.05f, 0.08f, 0.5f}),
    Part(Sphere, {0.38f, -0.02f, 0}, {0.07f, 0.035f, 1}),
};

// A drawer front with a bar handle; the bar runs through so the front reads from both sides.
constexpr ShapePart drawerFront[] = {
    Part(Box, {}, {1, 1, 0.38f}),
    Part(Box, {0, 0, 0}, {0.3f, 0.15f, 1}),
};

// Furniture bodies stand on their pivot with their front toward +Z, in a unit box the
// piece's renderer stretches to its collider. They are hollow behind the side that opens,
// so what lies inside shows once it is open.
constexpr ShapePart wardrobe[] = {
    Part(Box, {0, -0.47f, 0}, {1, 0.06f, 1}),
    Part(Box, {-0.465f, 0.005f, 0}, {0.05f, 0.89f, 0.96f}),
    Part(Box, {0.465f, 0.005f, 0}, {0.05f, 0.89f, 0.96f}),
    Part(Box, {0, 0.475f, 0}, {1, 0.05f, 1}),
    Part(Box, {-0.235f, 0.005f, 0.46f}, {0.45f, 0.85f, 0.04f}),
    Part(Box, {0.235f, 0.005f, 0.46f}, {0.45f, 0.85f, 0.04f}),
    Part(Box, {-0.04f, 0.05f, 0.49f}, {0.03f, 0.12f, 0.02f}),
    Part(Box, {0.04f, 0.05f, 0.49f}, {0.03f, 0.12f, 0.02f}),
};

// The door in front is a leaf of its own: the body is the carcass on its plinth, a shelf
// halfway up.
constexpr ShapePart cupboard[] = {
    Part(Box, {0, -0.47f, 0}, {0.94f, 0.06f, 0.94f}),
    Part(Box, {0, 0.005f, -0.47f}, {0.96f, 0.89f, 0.04f}),
    Part(Box, {-0.465f, 0.005f, 0}, {0.05f, 0.89f, 0.96f}),
    Part(Box, {0.465f, 0.005f, 0}, {0.05f, 0.89f, 0.96f}),
    Part(Box, {0, 0.02f, 0}, {0.9f, 0.02f, 0.92f}),
    Part(Box, {0, 0.48f, 0}, {1, 0.04f, 1}),
};

// The lowest drawer slides out of the hollow below the divider; the two above it are
// fronts of the chest.
constexpr ShapePart chest[] = {
    Part(Box, {0, -0.47f, 0}, {0.94f, 0.06f, 0.94f}),
    Part(Box, {0, 0, -0.47f}, {0.96f, 0.9f, 0.04f}),
    Part(Box, {-0.465f, 0, 0}, {0.05f, 0.9f, 0.96f}),
    Part(Box, {0.465f, 0, 0}, {0.05f, 0.9f, 0.96f}),
    Part(Box, {0, -0.12f, 0}, {0.9f, 0.03f, 0.92f}),
    Part(Box, {0, 0.03f, 0.45f}, {0.94f, 0.29f, 0.06f}),
    Part(Box, {0, 0.335f, 0.45f}, {0.94f, 0.27f, 0.06f}),
    Part(Box, {0, 0.175f, 0.2f}, {0.88f, 0.58f, 0.44f}),
    Part(Box, {0, 0.03f, 0.49f}, {0.3f, 0.05f, 0.02f}),
    Part(Box, {0, 0.335f, 0.49f}, {0.3f, 0.05f, 0.02f}),
    Part(Box, {0, 0.475f, 0}, {1, 0.05f, 1}),
};

// A case open at the front where its lid swings, with two straps round it, a handle on
// top and a latch.
constexpr ShapePart suitcase[] = {
    Part(Box, {0, -0.46f, 0}, {1, 0.08f, 0.96f}),
    Part(Box, {0, 0.34f, 0}, {1, 0.08f, 0.96f}),
    Part(Box, {0, -0.06f, -0.44f}, {1, 0.88f, 0.08f}),
    Part(Box, {-0.46f, -0.06f, 0}, {0.08f, 0.88f, 0.96f}),
    Part(Box, {0.46f, -0.06f, 0}, {0.08f, 0.88f, 0.96f}),
    Part(Box, {-0.25f, -0.06f, -0.02f}, {0.06f, 0.89f, 0.96f}),
    Part(Box, {0.25f, -0.06f, -0.02f}, {0.06f, 0.89f, 0.96f}),
    Part(Ring, {0, 0.4f, 0}, {0.3f, 0.2f, 0.08f}, Z),
    Part(Box, {0, -0.06f, 0.49f}, {0.02f, 0.02f, 0.02f}),
};

// A freezer with a rounded top and a vent along the bottom, open behind its door.
constexpr ShapePart freezer[] = {
    Part(Box, {0, -0.46f, 0}, {1, 0.08f, 1}),
    Part(Box, {0, -0.05f, -0.46f}, {1, 0.9f, 0.08f}),
    Part(Box, {-0.46f, -0.05f, 0}, {0.08f, 0.9f, 1}),
    Part(Box, {0.46f, -0.05f, 0}, {0.08f, 0.9f, 1}),
    Part(Cylinder, {0, 0.4f, 0}, {1, 0.2f, 1}, X),
    Part(Box, {0, -0.44f, 0.49f}, {0.6f, 0.04f, 0.02f}),
};

struct NamedShape {
    std::string_view name;
    ShapeRecipe recipe;
};

constexpr Vector3 Unit{1, 1, 1};
constexpr Vector3 Centred{0, 0, 0};
constexpr Vector3 StandsOnPivot{0, -0.5f, 0};
constexpr Vector3 HangsFromPivot{0, 0.5f, 0};

// Sizes follow the prefabs: a monster's capsule collider (0.4 radius, 2 high, feet at the
// pivot), a door leaf 1 wide and 2 high hinged at its left edge, a drawer front, the
// pickups' tap spheres. Body parts and furniture are unit shapes their objects stretch.
constexpr NamedShape namedShapes[] = {
    {"box", {Unit, Centred, whole}},
    {"quad", {{1, 1, 0}, Centred, plane}}, // in the X/Y plane: a screen for a render texture
    {"capsule", {{0.8f, 2, 0.8f}, {0, -1, 0}, pill}},
    {"sphere", {Unit, Centred, ball}},
    {"cylinder", {Unit, Centred, drum}},
    {"cone", {Unit, StandsOnPivot, spike}},
    {"frustum", {Unit, StandsOnPivot, skirt}},
    {"limb", {Unit, HangsFromPivot, limb}},
    {"hat", {Unit, StandsOnPivot, hat}},
    {"eye", {{0.15f, 0.15f, 0.15f}, Centred, eyeball}},
    {"bag", {{0.35f, 0.3f, 0.25f}, {0, -0.15f, 0}, sack}},
    {"treats", {{0.3f, 0.3f, 0.3f}, {0, -0.15f, 0}, ball}},
    {"potion", {{0.14f, 0.26f, 0.14f}, Centred, bottle}},
    {"door", {{1, 2, 0.15f}, {-0.5f, -1, 0}, leaf}},
    {"drawer", {{1, 0.3f, 0.13f}, {0, -0.15f, 0}, drawerFront}},
    {"wardrobe", {Unit, StandsOnPivot, wardrobe}},
    {"cupboard", {Unit, StandsOnPivot, cupboard}},
    {"chest", {Unit, StandsOnPivot, chest}},
    {"suitcase", {Unit, StandsOnPivot, suitcase}},
    {"freezer", {Unit, StandsOnPivot, freezer}},
};

constexpr auto shapeNames = [] {
    std::array<std::string_view, std::size(namedShapes)> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = namedShapes[i].name;
    return names;
}();

} // namespace

ShapeRecipe ProceduralMesh::RecipeFor(std::string_view meshName) {
    for (const NamedShape& shape : namedShapes) {
        if (shape.name == meshName) return shape.recipe;
    }
    return {Unit, Centred, whole};
}

MeshData ProceduralMesh::Build(const ShapeRecipe& recipe) {
    MeshData mesh;
    for (const ShapePart& part : recipe.parts) {
        const Vector3 centre = Vector3::Scale(part.centre, recipe.size) - recipe.pivot;
        MeshSolids::Add(mesh, part.kind, centre, Vector3::Scale(part.size, recipe.size) * 0.5f, part.axis, part.taper);
    }
    return mesh;
}

std::span<const std::string_view> ProceduralMesh::Names() { return shapeNames; }

} // namespace ng
