/*
 * Builds the triangle geometry of the levels that the navigation tests walk on, from a flat floor
 * to a three-storey building, and offers a check on whether a path enters a rectangle. The simple
 * levels add boxes to the flat floor, while the storeyed ones combine slabs, ramps and walls from
 * the local helpers. Sizes matter to the tests, which derive expected positions and lengths from
 * them, so a changed dimension changes those expectations too. Each builder returns fresh geometry
 * by value and keeps no state.
 */
#include "TestLevels.h"

#include <cmath>

namespace ng::test {

namespace {

constexpr float kSlab = 0.2f; // thickness of floors that have space under them

// A slab whose top is at `y`, over a rectangle minus a rectangular hole inside it.
void AddSlabWithHole(NavMeshGeometry& g, float y, float minX, float minZ, float maxX, float maxZ, float holeMinX,
                     float holeMinZ, float holeMaxX, float holeMaxZ) {
    const float bottom = y - kSlab;
    // Two strips before and behind the hole take the full width, and two pieces fill the sides
    // between them, so nothing overlaps. With a hole over x 2 to 4 in a 60 m slab, the side pieces
    // cover x 0 to 2 and 4 to 60.
    g.AddBox({minX, bottom, minZ}, {maxX, y, holeMinZ});
    g.AddBox({minX, bottom, holeMaxZ}, {maxX, y, maxZ});
    g.AddBox({minX, bottom, holeMinZ}, {holeMinX, y, holeMaxZ});
    g.AddBox({holeMaxX, bottom, holeMinZ}, {maxX, y, holeMaxZ});
}

// A ramp over x ∈ [minX, maxX] rising from (z0, y0) to (z1, y1), facing up.
void AddRamp(NavMeshGeometry& g, float minX, float maxX, float z0, float y0, float z1, float y1) {
    // The corner order makes it face up: along z first, then along x. Reversed, the ramp would not
    // count as walkable.
    g.AddQuad({minX, y0, z0}, {minX, y1, z1}, {maxX, y1, z1}, {maxX, y0, z0});
}

// A wall along x (at z) or along z (at x) from `from` to `to`, with a doorway in the middle.
void AddWallWithDoor(NavMeshGeometry& g, bool alongX, float at, float from, float to, float floorY, float height) {
    const float half = 0.1f, door = 1.2f;
    const float middle = (from + to) * 0.5f;
    // From 0 to 10 the middle is 5, so the pieces run from 0 to 4.4 and from 5.6 to 10. The gap is
    // open to the top, with no lintel.
    const float pieces[2][2] = {{from, middle - door * 0.5f}, {middle + door * 0.5f, to}};
    for (const auto& piece : pieces) {
        if (alongX) {
            g.AddBox({piece[0], floorY, at - half}, {piece[1], floorY + height, at + half});
        } else {
            g.AddBox({at - half, floorY, piece[0]}, {at + half, floorY + height, piece[1]});
        }
    }
}

// Uses strict comparisons, so a point exactly on the border is outside; height is ignored.
bool Inside(Vector3 p, float minX, float minZ, float maxX, float maxZ) {
    return p.x > minX && p.x < maxX && p.z > minZ && p.z < maxZ;
}

} // namespace

NavMeshGeometry FlatFloor() {
    NavMeshGeometry g;
    g.AddFloor(0, -10, -10, 10, 10);
    return g;
}

NavMeshGeometry WallWithDoorway() {
    NavMeshGeometry g = FlatFloor();
    g.AddBox({-10, 0, -0.1f}, {kDoorMinX, 2.5f, 0.1f});
    g.AddBox({kDoorMaxX, 0, -0.1f}, {10, 2.5f, 0.1f});
    return g;
}

NavMeshGeometry FloorWithBox() {
    NavMeshGeometry g = FlatFloor();
    g.AddBox({-1, 0, -1}, {1, 1.5f, 1});
    return g;
}

NavMeshGeometry FloorAndIsland() {
    NavMeshGeometry g = FlatFloor();
    // A solid block with a 4 m by 4 m top and no ramp up to it, so the top is walkable but cut off
    // from the floor.
    g.AddBox({kIslandTop.x - 2, 0, kIslandTop.z - 2}, {kIslandTop.x + 2, kIslandTop.y, kIslandTop.z + 2});
    return g;
}

NavMeshGeometry TwoFloorsWithRamp() {
    NavMeshGeometry g;
    g.AddFloor(0, 0, 0, 20, 20);
    // At 30° the run is about 1.73 times the rise. The ramp ends at z 10, exactly where the
    // mezzanine begins, so the two surfaces meet.
    const float run = kUpperY / std::tan(30.0f * Mathf::Deg2Rad);
    g.AddBox({0, kUpperY - kSlab, 10}, {20, kUpperY, 20});
    AddRamp(g, 16, 19, 10 - run, 0, 10, kUpperY);
    return g;
}

NavMeshGeometry ThreeStoreyBuilding() {
    NavMeshGeometry g;
    const float run = kStoreyHeight / std::tan(30.0f * Mathf::Deg2Rad);
    const float rampZ0 = 1.0f, rampZ1 = 1.0f + run;
    const float rampX[2][2] = {{2, 4}, {6, 8}}; // storey 0→1, then 1→2, side by side in room (0, 0)
    for (int storey = 0; storey < 3; ++storey) {
        const float y = static_cast<float>(storey) * kStoreyHeight;
        if (storey == 0) {
            g.AddFloor(0, 0, 0, 60, 40);
        } else {
            // The hole has the outline of the ramp coming up from the storey below; a closed slab
            // would leave no headroom over its upper part.
            const auto& below = rampX[storey - 1];
            AddSlabWithHole(g, y, 0, 0, 60, 40, below[0], rampZ0, below[1], rampZ1);
        }
        if (storey < 2) AddRamp(g, rampX[storey][0], rampX[storey][1], rampZ0, y, rampZ1, y + kStoreyHeight);
        // Walls stop 0.1 m short of the underside of the next slab.
        const float wallHeight = kStoreyHeight - kSlab - 0.1f;
        // Interior walls divide each storey into 6 by 4 rooms of 10 m, each wall segment with its
        // own doorway. The outer sides have no walls.
        for (int i = 1; i < 6; ++i) {
            for (int j = 0; j < 4; ++j) {
                AddWallWithDoor(g, false, 10.0f * i, 10.0f * j, 10.0f * (j + 1), y, wallHeight);
            }
        }
        for (int j = 1; j < 4; ++j) {
            for (int i = 0; i < 6; ++i) {
                AddWallWithDoor(g, true, 10.0f * j, 10.0f * i, 10.0f * (i + 1), y, wallHeight);
            }
        }
    }
    return g;
}

bool PathCrossesRect(const NavMeshPath& path, float minX, float minZ, float maxX, float maxZ) {
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3 a = path.corners[i - 1], b = path.corners[i];
        // Samples at most 0.02 m apart: a leg of 0.05 m gives 3 steps. The added 1 keeps the
        // divisor above zero when two corners coincide.
        const int samples = 1 + static_cast<int>(Vector3::Distance(a, b) / 0.02f);
        for (int s = 0; s <= samples; ++s) {
            if (Inside(Vector3::Lerp(a, b, static_cast<float>(s) / static_cast<float>(samples)), minX, minZ, maxX, maxZ)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace ng::test
