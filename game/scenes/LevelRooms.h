#pragma once
// The rooms and storeys of a level's floor plans as its lamps and the player's camera see
// them. A lamp lights its own room: the floor cells it can reach without passing a wall,
// a window, a doorway or a hole, from its floor up to the ceiling, and half a cell into
// the walls around, so that their near faces are lit and their far ones are not. A
// storey is what can be seen while standing on a floor: from its surface to its ceiling.

#include "engine/render/BoundingBox.h"
#include "game/scenes/LevelFile.h"

#include <optional>

namespace ng::LevelRooms {

// The box lit by a lamp hanging over the cell; nothing when the cell is no room's (a
// wall, a hole, outside the plan).
std::optional<BoundingBox> RoomAround(const LevelFile& level, const LevelFloor& floor, int column, int row);

// From the floor's walking surface to the ceiling over it, across the whole plan.
BoundingBox Storey(const LevelFile& level, const LevelFloor& floor);

} // namespace ng::LevelRooms
