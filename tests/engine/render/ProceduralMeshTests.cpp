#include "engine/render/ProceduralMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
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
// foot, a door leaf swings around its hinge edge, an unknown shape is a unit box.
const ExpectedShape shapes[] = {
    {"box", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
    {"sphere", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
    {"capsule", {{-0.4f, 0, -0.4f}, {0.4f, 2, 0.4f}}},
    {"door", {{0, 0, -0.025f}, {1, 2, 0.025f}}},
    {"drawer", {{-0.5f, 0, -0.025f}, {0.5f, 0.3f, 0.025f}}},
    {"bag", {{-0.175f, 0, -0.125f}, {0.175f, 0.3f, 0.125f}}},
    {"quad", {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}},
    {"a-shape-nobody-made", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
    {"", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
};

} // namespace

TEST(ProceduralMeshTest, EachNamedShapeFillsItsBoxAroundItsPivot) {
    for (const ExpectedShape& shape : shapes) {
        SCOPED_TRACE(std::string("mesh \"") + shape.name + "\"");
        const MeshData mesh = ProceduralMesh::Build(ProceduralMesh::RecipeFor(shape.name));
        ASSERT_FALSE(mesh.positions.empty());
        const Box3 bounds = BoundsOf(mesh);
        // Round shapes reach their box at the poles and equator only to within a facet.
        constexpr float Tolerance = 0.02f;
        EXPECT_NEAR(bounds.low.x, shape.bounds.low.x, Tolerance);
        EXPECT_NEAR(bounds.low.y, shape.bounds.low.y, Tolerance);
        EXPECT_NEAR(bounds.low.z, shape.bounds.low.z, Tolerance);
        EXPECT_NEAR(bounds.high.x, shape.bounds.high.x, Tolerance);
        EXPECT_NEAR(bounds.high.y, shape.bounds.high.y, Tolerance);
        EXPECT_NEAR(bounds.high.z, shape.bounds.high.z, Tolerance);
    }
}

TEST(ProceduralMeshTest, EveryShapeIsWholeTrianglesOverItsOwnVertices) {
    for (const ExpectedShape& shape : shapes) {
        SCOPED_TRACE(std::string("mesh \"") + shape.name + "\"");
        const MeshData mesh = ProceduralMesh::Build(ProceduralMesh::RecipeFor(shape.name));
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        EXPECT_LT(*std::max_element(mesh.indices.begin(), mesh.indices.end()), mesh.positions.size());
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
