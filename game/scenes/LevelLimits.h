#pragma once
// The bounds of a level file and of the folder it comes from. The level reader refuses
// whatever lies past one of them with the file, the line and the limit, so that no file
// can make the game allocate without end, build its navigation mesh for minutes or place
// things at numbers that are not numbers. The Mansion (40 x 25 cells, 4 floors, 90
// objects, 8 KiB) keeps far inside every one.

#include <cstddef>

namespace ng::LevelLimits {

inline constexpr size_t MaxFileBytes = 1 << 20;
inline constexpr size_t MaxLineBytes = 1024;
inline constexpr size_t MaxNameLength = 64;

// The grid of one floor, and all floors together. The costliest shape within them, a
// maze of 65536 cells, builds its navigation mesh in about 6 s in a debug build on two
// cores; the Mansion's takes a few tenths of a second.
inline constexpr int MaxColumns = 256;
inline constexpr int MaxRows = 256;
inline constexpr int MaxFloors = 8;
inline constexpr int MinFloorIndex = -8;
inline constexpr int MaxFloorIndex = 8;
inline constexpr int MaxCells = 1 << 16;

// How far the level reaches across (columns or rows times the cell size). The navigation
// mesh is built in tiles of 16 m, and its build time grows with their count: 256 m keeps
// it to 16 x 16 tiles.
inline constexpr float MaxSpanMetres = 256;

// Sizes and heights in metres.
inline constexpr float MinCellSize = 0.25f;
inline constexpr float MaxCellSize = 4;
inline constexpr float MinWallHeight = 1;
inline constexpr float MaxWallHeight = 10;
inline constexpr float MinHeight = -100; // floor heights and the floor test's bounds
inline constexpr float MaxHeight = 100;

// The object list.
inline constexpr int MaxObjects = 1024;
inline constexpr int MaxSettings = 16; // key=value pairs of one object
inline constexpr float MaxLightRange = 50;
inline constexpr float MaxLightIntensity = 10;

// The level files read from the folder (of the ContentFolder::MaxEntries entries looked at).
inline constexpr int MaxLevelFiles = 256;

} // namespace ng::LevelLimits
