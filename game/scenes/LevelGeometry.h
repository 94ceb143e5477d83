#pragma once
// Turns a level's floor plans into what the world is made of: the static meshes that
// physics, navigation and rendering use, and the places where doors and markers stand.

#include "game/scenes/LevelFile.h"

#include <string>
#include <vector>

namespace ng {

// A run of a part's indices: the triangles of one block of the plan.
struct IndexRun {
    uint32_t first = 0, count = 0;
};

struct MeshPart {
    std::string material;   // "floor" (slab tops and edges), "ceiling" (slab undersides), "wall", "window", "stairs"
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    // The indices grouped by storey and by square block of the plan (BlockCells a side),
    // one run per block that has triangles of this part, in order: the renderer leaves
    // out, and lights, each block on its own.
    std::vector<IndexRun> blocks;
};

struct DoorPlacement {
    CellKind kind = CellKind::Door;
    int floor = 0;
    int column = 0, row = 0;
    Vector3 centre;      // on the floor, in the middle of the doorway
    bool spansX = true;  // the leaf runs along X (the passage runs along Z)
    int cells = 1;       // doorway width in cells: 2 for a double door, whose centre is between its cells
};

struct MarkerPlacement {
    char marker = 0;
    std::string tag;
    int floor = 0;
    int column = 0, row = 0;
    Vector3 position;
};

struct StairRun {
    int floor = 0;
    Direction direction = Direction::North;
    int column = 0, row = 0; // first (lowest) cell
    int length = 0;          // cells
    float bottom = 0, top = 0;
    // The run's last (highest) cell.
    int LastColumn() const;
    int LastRow() const;
};

struct LevelGeometry {
    static constexpr int BlockCells = 12; // about a room of the shipped levels

    std::vector<MeshPart> parts;
    std::vector<DoorPlacement> doors;
    std::vector<MarkerPlacement> markers;
    std::vector<StairRun> stairs;
    size_t TriangleCount() const;

    static LevelGeometry Build(const LevelFile& level);
    // Every part in one vertex/index list (what physics and navigation take), in the order
    // of `parts`, so each part's indices are one run of the list.
    void Merge(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices) const;
};

} // namespace ng
