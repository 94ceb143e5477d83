#include "game/scenes/LevelGeometry.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace ng {

namespace {

constexpr float GroundSlab = 0.2f;   // thickness under the lowest floor
constexpr float MinimumSlab = 0.1f;

// The faces of a box, a bit each, in the order AddBox lays them.
enum BoxFace : unsigned { NegativeX = 1, PositiveX = 2, NegativeY = 4, PositiveY = 8, NegativeZ = 16, PositiveZ = 32 };
constexpr unsigned AllFaces = 63;

// The chosen faces of the axis-aligned box from `low` to `high`, two triangles each,
// facing outward; only the corners they use are added.
void AddBox(MeshPart& part, Vector3 low, Vector3 high, unsigned faces = AllFaces) {
    // Corner index bits: x=1, y=2, z=4. Each face as two counter-clockwise triangles seen from outside.
    static constexpr uint32_t corners[6][4] = {
        {0, 4, 6, 2}, // -X
        {1, 3, 7, 5}, // +X
        {0, 1, 5, 4}, // -Y
        {2, 6, 7, 3}, // +Y
        {0, 2, 3, 1}, // -Z
        {4, 5, 7, 6}, // +Z
    };
    unsigned used = 0;
    for (unsigned f = 0; f < 6; ++f) {
        if (faces & (1u << f)) {
            for (uint32_t c : corners[f]) used |= 1u << c;
        }
    }
    uint32_t at[8] = {};
    for (uint32_t c = 0; c < 8; ++c) {
        if (!(used & (1u << c))) continue;
        at[c] = static_cast<uint32_t>(part.vertices.size());
        part.vertices.push_back({(c & 1) ? high.x : low.x, (c & 2) ? high.y : low.y, (c & 4) ? high.z : low.z});
    }
    for (unsigned f = 0; f < 6; ++f) {
        if (!(faces & (1u << f))) continue;
        const auto& q = corners[f];
        for (uint32_t c : {q[0], q[1], q[2], q[0], q[2], q[3]}) part.indices.push_back(at[c]);
    }
}

void AddQuad(MeshPart& part, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const auto base = static_cast<uint32_t>(part.vertices.size());
    part.vertices.insert(part.vertices.end(), {a, b, c, d});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) part.indices.push_back(base + i);
}

bool IsDoorway(CellKind kind) {
    return kind == CellKind::Door || kind == CellKind::MonsterDoor || kind == CellKind::SlammingDoor || kind == CellKind::Exit ||
           kind == CellKind::DoubleDoor;
}

bool HasSlab(CellKind kind) { return kind == CellKind::Floor || kind == CellKind::Wall || kind == CellKind::Window || IsDoorway(kind); }

bool IsSolid(CellKind kind) { return kind == CellKind::Wall || kind == CellKind::Window; }

void Step(Direction d, int& dc, int& dr) {
    dc = d == Direction::East ? 1 : d == Direction::West ? -1 : 0;
    dr = d == Direction::South ? 1 : d == Direction::North ? -1 : 0;
}

class Builder {
public:
    explicit Builder(const LevelFile& file) : level(file) {
        for (const char* name : {"floor", "ceiling", "wall", "window", "stairs"}) out.parts.push_back(MeshPart{name, {}, {}, {}});
    }

    LevelGeometry Run() {
        for (size_t i = 0; i < level.floors.size(); ++i) {
            const LevelFloor& floor = level.floors[i];
            storey = floor.index;
            const float slab = i == 0 ? GroundSlab
                                      : std::max(MinimumSlab, floor.height - (level.floors[i - 1].height + level.wallHeight));
            const LevelFloor* above = i + 1 < level.floors.size() ? &level.floors[i + 1] : nullptr;
            Rows(floor, slab);
            Features(floor, above);
        }
        JoinBlocks();
        return std::move(out);
    }

private:
    // The part of that name in the block of the current storey holding the cell.
    MeshPart& Part(const char* name, int column, int row) {
        const auto key = std::make_tuple(storey, column / LevelGeometry::BlockCells, row / LevelGeometry::BlockCells);
        std::vector<MeshPart>& parts = blocks[key];
        if (parts.empty()) {
            for (const MeshPart& part : out.parts) parts.push_back(MeshPart{part.material, {}, {}, {}});
        }
        return *std::find_if(parts.begin(), parts.end(), [&](const MeshPart& p) { return p.material == name; });
    }

    // The first column past the block that holds `column`.
    static int BlockEnd(int column) { return (column / LevelGeometry::BlockCells + 1) * LevelGeometry::BlockCells; }

    // Each part's blocks one after the other, each one run of its indices.
    void JoinBlocks() {
        for (size_t p = 0; p < out.parts.size(); ++p) {
            MeshPart& part = out.parts[p];
            for (auto& [key, parts] : blocks) {
                const MeshPart& piece = parts[p];
                if (piece.indices.empty()) continue;
                const auto base = static_cast<uint32_t>(part.vertices.size());
                const auto first = static_cast<uint32_t>(part.indices.size());
                part.vertices.insert(part.vertices.end(), piece.vertices.begin(), piece.vertices.end());
                for (uint32_t i : piece.indices) part.indices.push_back(base + i);
                part.blocks.push_back({first, static_cast<uint32_t>(piece.indices.size())});
            }
        }
    }

    // Greedy runs along each row keep the triangle count low: one box per run of slab,
    // one per run of wall, each run cut where a block ends. A slab's underside is the ceiling of the storey below (or the
    // ground's, never seen), its top and edges the floor.
    void Rows(const LevelFloor& floor, float slab) {
        const float s = level.cellSize;
        for (int r = 0; r < floor.rows; ++r) {
            for (int c = 0; c < floor.columns;) {
                const CellKind kind = floor.At(c, r).kind;
                if (!HasSlab(kind)) {
                    ++c;
                    continue;
                }
                int end = c;
                while (end < floor.columns && end < BlockEnd(c) && HasSlab(floor.At(end, r).kind)) ++end;
                const Vector3 low{c * s, floor.height - slab, r * s}, high{end * s, floor.height, (r + 1) * s};
                AddBox(Part("floor", c, r), low, high, AllFaces & ~NegativeY);
                AddBox(Part("ceiling", c, r), low, high, NegativeY);
                c = end;
            }
            for (int c = 0; c < floor.columns;) {
                const CellKind kind = floor.At(c, r).kind;
                if (!IsSolid(kind)) {
                    ++c;
                    continue;
                }
                int end = c;
                while (end < floor.columns && end < BlockEnd(c) && floor.At(end, r).kind == kind) ++end;
                AddBox(Part(kind == CellKind::Window ? "window" : "wall", c, r), {c * s, floor.height, r * s},
                       {end * s, floor.height + level.wallHeight, (r + 1) * s});
                c = end;
            }
        }
    }

    void Features(const LevelFloor& floor, const LevelFloor* above) {
        const float s = level.cellSize;
        for (int r = 0; r < floor.rows; ++r) {
            for (int c = 0; c < floor.columns; ++c) {
                const LevelCell& cell = floor.At(c, r);
                const Vector3 centre = level.CellCentre(floor, static_cast<float>(c), static_cast<float>(r));
                if (cell.kind == CellKind::DoubleDoor) {
                    DoubleDoorFrom(floor, c, r, centre);
                } else if (IsDoorway(cell.kind)) {
                    const bool wallsWestEast = Solid(floor, c - 1, r) || Solid(floor, c + 1, r);
                    out.doors.push_back(DoorPlacement{cell.kind, floor.index, c, r, centre, wallsWestEast});
                }
                if (cell.marker) {
                    out.markers.push_back(
                        MarkerPlacement{cell.marker, std::string(*LevelParser::MarkerTag(cell.marker)), floor.index, c, r, centre});
                }
                if (cell.kind == CellKind::Stairs && IsRunStart(floor, c, r)) StairsFrom(floor, above, c, r, s);
            }
        }
    }

    // One door for the pair of cells (the parser sees that they pair up), placed from the
    // west or north one, its leaves along the pair.
    void DoubleDoorFrom(const LevelFloor& floor, int c, int r, Vector3 centre) {
        const auto isDouble = [&](int cc, int rr) { return floor.Inside(cc, rr) && floor.At(cc, rr).kind == CellKind::DoubleDoor; };
        if (isDouble(c - 1, r) || isDouble(c, r - 1)) return;
        const bool spansX = isDouble(c + 1, r);
        const Vector3 half = spansX ? Vector3{level.cellSize / 2, 0, 0} : Vector3{0, 0, level.cellSize / 2};
        out.doors.push_back(DoorPlacement{CellKind::DoubleDoor, floor.index, c, r, centre + half, spansX, 2});
    }

    static bool Solid(const LevelFloor& floor, int c, int r) { return floor.Inside(c, r) && IsSolid(floor.At(c, r).kind); }

    static bool IsRunStart(const LevelFloor& floor, int c, int r) {
        int dc, dr;
        Step(floor.At(c, r).stairsDirection, dc, dr);
        const int pc = c - dc, pr = r - dr;
        return !floor.Inside(pc, pr) || floor.At(pc, pr).kind != CellKind::Stairs ||
               floor.At(pc, pr).stairsDirection != floor.At(c, r).stairsDirection;
    }

    void StairsFrom(const LevelFloor& floor, const LevelFloor* above, int c, int r, float s) {
        const Direction d = floor.At(c, r).stairsDirection;
        int dc, dr;
        Step(d, dc, dr);
        int length = 0;
        for (int cc = c, rr = r; floor.Inside(cc, rr) && floor.At(cc, rr).kind == CellKind::Stairs &&
                                 floor.At(cc, rr).stairsDirection == d;
             cc += dc, rr += dr) {
            ++length;
        }
        const float bottom = floor.height;
        const float top = above ? above->height : floor.height + level.wallHeight;
        out.stairs.push_back(StairRun{floor.index, d, c, r, length, bottom, top});

        // The ramp's low edge is on the side the run starts from, its high edge where it ends.
        const int lastC = out.stairs.back().LastColumn(), lastR = out.stairs.back().LastRow();
        const float x0 = std::min(c, lastC) * s, x1 = (std::max(c, lastC) + 1) * s;
        const float z0 = std::min(r, lastR) * s, z1 = (std::max(r, lastR) + 1) * s;
        MeshPart& part = Part("stairs", c, r);
        switch (d) {
        case Direction::North: AddQuad(part, {x0, bottom, z1}, {x1, bottom, z1}, {x1, top, z0}, {x0, top, z0}); break;
        case Direction::South: AddQuad(part, {x1, bottom, z0}, {x0, bottom, z0}, {x0, top, z1}, {x1, top, z1}); break;
        case Direction::East: AddQuad(part, {x0, bottom, z0}, {x0, bottom, z1}, {x1, top, z1}, {x1, top, z0}); break;
        case Direction::West: AddQuad(part, {x1, bottom, z1}, {x1, bottom, z0}, {x0, top, z0}, {x0, top, z1}); break;
        }
    }

    const LevelFile& level;
    LevelGeometry out;
    int storey = 0; // the index of the floor being built
    // (storey, block column, block row) -> one part per material, in the order of out.parts
    std::map<std::tuple<int, int, int>, std::vector<MeshPart>> blocks;
};

} // namespace

int StairRun::LastColumn() const {
    int dc, dr;
    Step(direction, dc, dr);
    return column + dc * (length - 1);
}

int StairRun::LastRow() const {
    int dc, dr;
    Step(direction, dc, dr);
    return row + dr * (length - 1);
}

size_t LevelGeometry::TriangleCount() const {
    size_t count = 0;
    for (const MeshPart& part : parts) count += part.indices.size() / 3;
    return count;
}

LevelGeometry LevelGeometry::Build(const LevelFile& level) { return Builder(level).Run(); }

void LevelGeometry::Merge(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices) const {
    for (const MeshPart& part : parts) {
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
        for (uint32_t i : part.indices) indices.push_back(base + i);
    }
}

} // namespace ng
