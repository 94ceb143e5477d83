#include "engine/render/ProceduralMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

using namespace ng;

namespace {

struct Box3 {
    Vector3 low, high;
};

Box3 BoundsOf(const MeshData& mesh) {
    Box3 box{mesh.positions.front(), mesh.positions.front()};
    for (const Vector3& p : mesh.positions) {
        box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y), std::min(box.low.z, p.z)};
        box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y), std::max(box.high.z, p.z)};
    }
    return box;
}

struct ExpectedShape {
    const char* name;
    Box3 bounds; // in the shape's local space, around its pivot
};

// Where each shape sits around its object matters: a monster stands on its capsule's
// foot, a door leaf swings around its hinge edge, a body part hangs from its joint,
// furniture stands on its floor, an unknown shape is a unit box.
const ExpectedShape shapes[] = {
    {"box", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
    {"sphere", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
    {"capsule", {{-0.4f, 0, -0.4f}, {0.4f, 2, 0.4f}}},
    // The leaf is as thick as its collider; the knob stands out from both faces.
    {"door", {{0, 0, -0.075f}, {1, 2, 0.075f}}},
    {"drawer", {{-0.5f, 0, -0.065f}, {0.5f, 0.3f, 0.065f}}},
    {"bag", {{-0.175f, 0, -0.125f}, {0.175f, 0.3f, 0.125f}}},
    {"eye", {{-0.075f, -0.075f, -0.075f}, {0.075f, 0.075f, 0.075f}}},
    {"potion", {{-0.07f, -0.13f, -0.07f}, {0.07f, 0.13f, 0.07f}}},
    {"limb", {{-0.5f, -1, -0.5f}, {0.5f, 0, 0.5f}}},
    {"cone", {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}},
    {"wardrobe", {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}},
    {"cupboard", {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}},
    {"chest", {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}},
    {"suitcase", {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}},
    {"freezer", {{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}},
    {"a-shape-nobody-made", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
    {"", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
};

// Round shapes reach their box at the poles and equator only to within a facet.
constexpr float Tolerance = 0.02f;

void ExpectBounds(const Box3& actual, const Box3& expected, float tolerance) {
    EXPECT_NEAR(actual.low.x, expected.low.x, tolerance);
    EXPECT_NEAR(actual.low.y, expected.low.y, tolerance);
    EXPECT_NEAR(actual.low.z, expected.low.z, tolerance);
    EXPECT_NEAR(actual.high.x, expected.high.x, tolerance);
    EXPECT_NEAR(actual.high.y, expected.high.y, tolerance);
    EXPECT_NEAR(actual.high.z, expected.high.z, tolerance);
}

// The volume the triangles enclose, measured from `origin`. Only a closed surface whose
// triangles all wind the same way encloses the same volume from everywhere.
double VolumeFrom(const MeshData& mesh, Vector3 origin) {
    // In doubles: small shapes measured from far away lose everything to float rounding.
    const auto from = [&](uint32_t index) {
        const Vector3 p = mesh.positions[index];
        return std::array<double, 3>{double(p.x) - origin.x, double(p.y) - origin.y, double(p.z) - origin.z};
    };
    double volume = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto a = from(mesh.indices[i]), b = from(mesh.indices[i + 1]), c = from(mesh.indices[i + 2]);
        volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6.0;
    }
    return volume;
}

} // namespace

TEST(ProceduralMeshTest, EachNamedShapeFillsItsBoxAroundItsPivot) {
    for (const ExpectedShape& shape : shapes) {
        SCOPED_TRACE(std::string("mesh \"") + shape.name + "\"");
        const MeshData mesh = ProceduralMesh::Build(ProceduralMesh::RecipeFor(shape.name));
        ASSERT_FALSE(mesh.positions.empty());
        ExpectBounds(BoundsOf(mesh), shape.bounds, Tolerance);
    }
}

// A part placed past its shape's box, or a shape whose parts fall short of it, puts the
// drawing out of step with the size the shape's users stretch it to.
TEST(ProceduralMeshTest, EveryRecipeFillsExactlyTheBoxItDeclares) {
    for (std::string_view name : ProceduralMesh::Names()) {
        SCOPED_TRACE(std::string("mesh \"") + std::string(name) + "\"");
        const ShapeRecipe recipe = ProceduralMesh::RecipeFor(name);
        const MeshData mesh = ProceduralMesh::Build(recipe);
        ASSERT_FALSE(mesh.positions.empty());
        const Vector3 centre = -recipe.pivot, half = recipe.size * 0.5f;
        ExpectBounds(BoundsOf(mesh), {centre - half, centre + half}, Tolerance * std::max({recipe.size.x, recipe.size.y, recipe.size.z}));
    }
}

TEST(ProceduralMeshTest, EveryShapeIsClosedWholeTrianglesWoundOutward) {
    for (std::string_view name : ProceduralMesh::Names()) {
        SCOPED_TRACE(std::string("mesh \"") + std::string(name) + "\"");
        const ShapeRecipe recipe = ProceduralMesh::RecipeFor(name);
        const MeshData mesh = ProceduralMesh::Build(recipe);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        ASSERT_LT(*std::max_element(mesh.indices.begin(), mesh.indices.end()), mesh.positions.size());
        const double boxVolume = static_cast<double>(recipe.size.x) * recipe.size.y * recipe.size.z;
        if (boxVolume == 0) continue; // a flat shape (the quad) encloses nothing
        const double volume = VolumeFrom(mesh, {0, 0, 0});
        EXPECT_GT(volume, 0.05 * boxVolume) << "inside out or nearly empty";
        EXPECT_NEAR(VolumeFrom(mesh, {7, -5, 3}), volume, 1e-3 * boxVolume + 1e-6) << "a hole or a flipped part";
    }
}

// The straight part of a capsule is as wide as its caps, from the top of the lower cap to
// the bottom of the upper one: no pinched waist, no cone.
TEST(ProceduralMeshTest, CapsuleKeepsItsRadiusAlongTheStraightPart) {
    const MeshData mesh = ProceduralMesh::Build(ProceduralMesh::RecipeFor("capsule"));
    float lowestFull = 10, highestFull = -10, widest = 0;
    for (const Vector3& p : mesh.positions) {
        const float across = std::hypot(p.x, p.z);
        widest = std::max(widest, across);
        if (std::fabs(across - 0.4f) < 1e-4f) {
            lowestFull = std::min(lowestFull, p.y);
            highestFull = std::max(highestFull, p.y);
        }
    }
    EXPECT_NEAR(widest, 0.4f, 1e-4f);
    EXPECT_NEAR(lowestFull, 0.4f, 1e-4f);
    EXPECT_NEAR(highestFull, 1.6f, 1e-4f);
}
