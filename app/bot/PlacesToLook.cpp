/*
 * Turns a level's floor grid into points worth walking to. A flood fill gathers joined floor cells
 * into a room, a coarse grid is laid over the room's bounding box, and each grid point moves to
 * the nearest cell of that room, then onto the navigation mesh. The result runs floor by floor,
 * room by room.
 */
#include "bot/PlacesToLook.h"

#include "engine/navigation/NavMesh.h"
#include "game/scenes/LoadedLevel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ng {

// Rooms are floor cells joined without passing a wall or a door.
std::vector<Vector3> PlacesToLook(const LoadedLevel& level, const NavMesh& navMesh) {
    constexpr float Spacing = 7.0f; // cells between two points of one room
    std::vector<Vector3> places;
    for (const LevelFloor& floor : level.file.floors) {
        std::vector<int> room(floor.cells.size(), -1);
        std::vector<std::pair<int, int>> cells, stack;
        for (int start = 0; start < static_cast<int>(floor.cells.size()); ++start) {
            if (room[start] >= 0 || floor.cells[start].kind != CellKind::Floor) continue;
            cells.clear();
            stack.assign(1, {start % floor.columns, start / floor.columns});
            room[start] = start;
            while (!stack.empty()) {
                const auto [c, r] = stack.back();
                stack.pop_back();
                cells.emplace_back(c, r);
                const std::pair<int, int> next[] = {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}};
                for (const auto& [nc, nr] : next) {
                    // Bounds come before the index: with 10 columns, column -1 of row 2 would give
                    // 19, the last cell of row 1, and join rooms across the grid's edge.
                    if (nc < 0 || nr < 0 || nc >= floor.columns || nr >= floor.rows) continue;
                    const int index = nr * floor.columns + nc;
                    if (room[index] >= 0 || floor.cells[index].kind != CellKind::Floor) continue;
                    // Marked when pushed, not when popped, so a cell with several neighbours in
                    // the room enters the stack once.
                    room[index] = start;
                    stack.emplace_back(nc, nr);
                }
            }
            int low[2] = {floor.columns, floor.rows}, high[2] = {0, 0};
            for (const auto& [c, r] : cells) {
                low[0] = std::min(low[0], c), low[1] = std::min(low[1], r);
                high[0] = std::max(high[0], c), high[1] = std::max(high[1], r);
            }
            // A side of 10 cells gives 10 / 7, rounded to 1 point; 11 cells give 2, at 2.75 and
            // 8.25 cells from the low edge. The max keeps one point for sides under 4 cells.
            const int across = std::max(1, static_cast<int>(std::lround((high[0] - low[0] + 1) / Spacing)));
            const int down = std::max(1, static_cast<int>(std::lround((high[1] - low[1] + 1) / Spacing)));
            for (int i = 0; i < across; ++i) {
                for (int j = 0; j < down; ++j) {
                    const float c = low[0] + (high[0] - low[0] + 1) * (i + 0.5f) / across;
                    const float r = low[1] + (high[1] - low[1] + 1) * (j + 0.5f) / down;
                    // The room's own cell nearest to that point.
                    const auto nearest = *std::min_element(cells.begin(), cells.end(), [&](const auto& a, const auto& b) {
                        return std::hypot(a.first + 0.5f - c, a.second + 0.5f - r) < std::hypot(b.first + 0.5f - c, b.second + 0.5f - r);
                    });
                    const Vector3 at = level.file.CellCentre(floor, static_cast<float>(nearest.first), static_cast<float>(nearest.second));
                    // A point with no mesh within 0.8 is dropped, so a room may add nothing.
                    if (const auto hit = navMesh.SamplePosition(at, 0.8f)) places.push_back(hit->position);
                }
            }
        }
    }
    return places;
}

} // namespace ng
