/*
 * Builds geometry from the small test level and from the shipped Mansion and checks it at three
 * levels. The first test compares the placement lists with known cells of the small plan, and the
 * next two measure the triangles themselves, by winding, height and area. AreaOf and PartNamed
 * serve the floor and ceiling comparison, where one part's totals are set against the other's. The
 * last test walks the index runs of each part in order and checks that they are contiguous and
 * stay within a square of the plan.
 */
#include "game/scenes/LevelGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ng;

namespace {

// A fatal ASSERT needs a void function, so a failed load is recorded with EXPECT here, together
// with the parser's own description of the error.
LevelFile Tiny() {
    auto result = LevelParser::Load(NIGHTGLASS_TEST_LEVELS "/tiny.level");
    EXPECT_TRUE(result.level) << result.error.Describe();
    return *result.level;
}

TEST(LevelGeometry, DoorsMarkersAndStairsStandWhereTheGridSays) {
    const LevelFile level = Tiny();
    const LevelGeometry geometry = LevelGeometry::Build(level);

    // The sizes are asserted rather than expected, because the lines below index into the lists.
    ASSERT_EQ(geometry.doors.size(), 2u);
    const DoorPlacement& door = geometry.doors[0];
    EXPECT_EQ(door.kind, CellKind::Door);
    EXPECT_FALSE(door.spansX) << "walls above and below: the leaf closes the passage along Z";
    // The centre is the middle of a cell, not its corner: with cells one unit wide, column 4 and
    // row 2 give 4.5 and 2.5.
    EXPECT_EQ(door.centre, (Vector3{4.5f, 0, 2.5f}));
    EXPECT_EQ(geometry.doors[1].kind, CellKind::Exit);
    EXPECT_TRUE(geometry.doors[1].spansX);

    ASSERT_EQ(geometry.stairs.size(), 1u);
    const StairRun& stairs = geometry.stairs[0];
    EXPECT_EQ(stairs.length, 5);
    EXPECT_EQ(stairs.column, 10);
    EXPECT_EQ(stairs.row, 6) << "the run starts at its low end";
    EXPECT_FLOAT_EQ(stairs.bottom, 0);
    EXPECT_FLOAT_EQ(stairs.top, 3.2f);

    // The search asks for the floor as well as the tag, so a bag on the ground floor cannot be
    // taken for the one upstairs, whose height is 3.2.
    const auto bag = std::find_if(geometry.markers.begin(), geometry.markers.end(), [](const MarkerPlacement& m) {
        return m.tag == "MoneyBag" && m.floor == 1;
    });
    ASSERT_NE(bag, geometry.markers.end());
    EXPECT_EQ(bag->position, (Vector3{10.5f, 3.2f, 1.5f}));
}

TEST(LevelGeometry, WalkableFacesPointUpAndRunsKeepTheMeshSmall) {
    const LevelFile level = Tiny();
    const LevelGeometry geometry = LevelGeometry::Build(level);
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    geometry.Merge(vertices, indices);
    ASSERT_EQ(indices.size() % 3, 0u);
    EXPECT_LT(geometry.TriangleCount(), 1000u);

    // The ramp rises by the floor spacing and faces upwards.
    const MeshPart& stairs = *std::find_if(geometry.parts.begin(), geometry.parts.end(), [](const MeshPart& p) { return p.material == "stairs"; });
    // Six indices are two triangles: the whole run of five cells is a single sloping quad, not one
    // piece for each cell.
    ASSERT_EQ(stairs.indices.size(), 6u);
    const Vector3 a = stairs.vertices[stairs.indices[0]], b = stairs.vertices[stairs.indices[1]], c = stairs.vertices[stairs.indices[2]];
    // The cross product of two edges points to the side from which the winding faces, so a
    // positive y means that the first triangle of the ramp is walkable from above.
    EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0);
    // The limits start far outside the level's heights, so the first vertex replaces both of them.
    float low = 1e9f, high = -1e9f;
    for (const Vector3& v : stairs.vertices) {
        low = std::min(low, v.y);
        high = std::max(high, v.y);
    }
    EXPECT_FLOAT_EQ(high - low, 3.2f);
}

// Area of a part's triangles by which way they face: up, down, or neither (the sides).
struct FacingArea {
    float up = 0, down = 0, side = 0;
    size_t triangles = 0;
};

FacingArea AreaOf(const MeshPart& part) {
    FacingArea area;
    // Writing i + 2 on the left avoids subtracting from an unsigned size, which would wrap round
    // for an empty part.
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const Vector3 a = part.vertices[part.indices[i]], b = part.vertices[part.indices[i + 1]], c = part.vertices[part.indices[i + 2]];
        // Half the cross product keeps the direction of the normal and has the triangle's area as
        // its length, so one vector serves both for the sorting and for the sum.
        const Vector3 normal = Vector3::Cross(b - a, c - a) * 0.5f;
        const float size = normal.Magnitude();
        // Comparing y with 0.99 of the length tests the angle without normalising, so a triangle
        // of no area needs no division and simply adds zero to the sides. Anything more than about
        // eight degrees off level counts as a side: a ramp rising 3.2 over 5 has a ratio of about
        // 0.84 and lands there.
        if (normal.y > 0.99f * size) {
            area.up += size;
        } else if (normal.y < -0.99f * size) {
            area.down += size;
        } else {
            area.side += size;
        }
        ++area.triangles;
    }
    return area;
}

// The result refers into the geometry passed in, so the caller has to keep that geometry in a
// variable for as long as it uses the part.
const MeshPart& PartNamed(const LevelGeometry& geometry, const char* name) {
    const auto it = std::find_if(geometry.parts.begin(), geometry.parts.end(), [&](const MeshPart& p) { return p.material == name; });
    EXPECT_NE(it, geometry.parts.end()) << name;
    return *it;
}

// Each slab was one box in the floor part; now its underside is the ceiling below, and the
// two parts together still hold all twelve triangles of every slab.
TEST(LevelGeometry, CeilingsAreTheSlabUndersidesApartFromTheFloors) {
    const LevelGeometry geometry = LevelGeometry::Build(Tiny());
    const FacingArea floor = AreaOf(PartNamed(geometry, "floor"));
    const FacingArea ceiling = AreaOf(PartNamed(geometry, "ceiling"));

    // Without this, a level with no ceilings would pass the comparisons that follow, since zero
    // equals five times zero.
    ASSERT_GT(ceiling.triangles, 0u);
    EXPECT_FLOAT_EQ(ceiling.up + ceiling.side, 0) << "a ceiling only faces down";
    EXPECT_FLOAT_EQ(floor.down, 0) << "no underside is left in the floor";
    EXPECT_GT(floor.side, 0) << "the slab edges stay with the floor";
    EXPECT_NEAR(ceiling.down, floor.up, 1e-3f) << "every slab's underside, as large as its top";
    // A box has twelve triangles: two on top and eight round the edges stay in the floor, two
    // underneath go to the ceiling. Three slabs would give 30 and 6.
    EXPECT_EQ(floor.triangles, 5 * ceiling.triangles) << "ten triangles of each slab in the floor, two in the ceiling";
    for (const MeshPart& part : geometry.parts) {
        for (uint32_t index : part.indices) ASSERT_LT(index, part.vertices.size()) << part.material;
    }
}

} // namespace

namespace {

// The renderer leaves out and lights each block of a part on its own, so the blocks must
// cover every triangle once, and each must keep to one storey and one block of the plan.
TEST(LevelGeometry, EachPartIsCutIntoBlocksOfOneStoreyAndOneSquareOfThePlan) {
    auto result = LevelParser::Load(NIGHTGLASS_CONTENT_LEVELS "/mansion.level");
    ASSERT_TRUE(result.level) << result.error.Describe();
    const LevelFile& level = *result.level;
    const LevelGeometry geometry = LevelGeometry::Build(level);
    const float side = LevelGeometry::BlockCells * level.cellSize;
    size_t blocks = 0;
    for (const MeshPart& part : geometry.parts) {
        SCOPED_TRACE(part.material);
        // Holds the index at which the next run has to start. Together with the check after the
        // loop it proves that no index is skipped or used twice.
        uint32_t next = 0;
        for (const IndexRun& block : part.blocks) {
            ASSERT_EQ(block.first, next) << "the runs follow each other without gaps";
            // An empty run has no first vertex, and the bounds below are started from that vertex.
            ASSERT_GT(block.count, 0u);
            next += block.count;
            Vector3 low = part.vertices[part.indices[block.first]], high = low;
            for (uint32_t i = block.first; i < block.first + block.count; ++i) {
                const Vector3 v = part.vertices[part.indices[i]];
                low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
                high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
            }
            EXPECT_LE(high.x - low.x, side + 1e-4f);
            EXPECT_LE(high.z - low.z, side + 1e-4f);
            // The small offsets pull both ends inwards, since a block may touch its border. A
            // block from 1 to 2 sides gives floor(1.0001) and floor(1.9999), both 1; without the
            // offset its far edge would count as block 2.
            EXPECT_EQ(std::floor(low.x / side + 1e-4f), std::floor(high.x / side - 1e-4f)) << "within one block";
            EXPECT_LE(high.y - low.y, level.wallHeight + 0.7f) << "within one storey (a ramp rises to the next floor)";
        }
        EXPECT_EQ(next, part.indices.size()) << "every triangle is in a block";
        blocks += part.blocks.size();
    }
    EXPECT_GT(blocks, geometry.parts.size() * level.floors.size()) << "more than one block a storey";
}

} // namespace
