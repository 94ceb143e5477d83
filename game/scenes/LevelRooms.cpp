#include "game/scenes/LevelRooms.h"

#include <algorithm>
#include <vector>

namespace ng::LevelRooms {

namespace {

// Lets a surface that lies exactly on a box's edge (a floor, a ceiling) count as inside.
constexpr float Margin = 0.05f;

bool IsRoom(CellKind kind) { return kind == CellKind::Floor || kind == CellKind::Stairs; }

// The thinnest slab the geometry lays between two floors, in metres.
constexpr float ThinnestSlab = 0.1f;

// The ceiling over a floor: the wall height over it, or the underside of a floor above
// that comes lower.
float CeilingOver(const LevelFile& level, const LevelFloor& floor) {
    float ceiling = floor.height + level.wallHeight;
    for (const LevelFloor& other : level.floors) {
        if (other.height > floor.height) ceiling = std::min(ceiling, other.height - ThinnestSlab);
    }
    return ceiling;
}

} // namespace

std::optional<BoundingBox> RoomAround(const LevelFile& level, const LevelFloor& floor, int column, int row) {
    if (!floor.Inside(column, row) || !IsRoom(floor.At(column, row).kind)) return std::nullopt;
    std::vector<bool> seen(floor.cells.size(), false);
    std::vector<std::pair<int, int>> open{{column, row}};
    seen[static_cast<size_t>(row * floor.columns + column)] = true;
    int lowColumn = column, highColumn = column, lowRow = row, highRow = row;
    while (!open.empty()) {
        const auto [c, r] = open.back();
        open.pop_back();
        lowColumn = std::min(lowColumn, c);
        highColumn = std::max(highColumn, c);
        lowRow = std::min(lowRow, r);
        highRow = std::max(highRow, r);
        for (const auto [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int nc = c + dc, nr = r + dr;
            if (!floor.Inside(nc, nr) || !IsRoom(floor.At(nc, nr).kind)) continue;
            const auto at = static_cast<size_t>(nr * floor.columns + nc);
            if (seen[at]) continue;
            seen[at] = true;
            open.emplace_back(nc, nr);
        }
    }
    const float s = level.cellSize;
    return BoundingBox{{(static_cast<float>(lowColumn) - 0.5f) * s, floor.height - Margin, (static_cast<float>(lowRow) - 0.5f) * s},
                       {(static_cast<float>(highColumn) + 1.5f) * s, CeilingOver(level, floor) + Margin,
                        (static_cast<float>(highRow) + 1.5f) * s}};
}

BoundingBox Storey(const LevelFile& level, const LevelFloor& floor) {
    const float s = level.cellSize;
    return {{-s, floor.height - Margin, -s},
            {static_cast<float>(floor.columns + 1) * s, CeilingOver(level, floor) + Margin, static_cast<float>(floor.rows + 1) * s}};
}

} // namespace ng::LevelRooms
