#pragma once
// A level as its text file describes it: floor plans drawn as character grids, one per
// floor, and a list of placed objects with their settings. See docs/levels.md.

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

enum class CellKind : uint8_t {
    Void,         // nothing: outside, or a hole such as the top of a stairwell
    Floor,
    Wall,
    Window,       // a wall with a window in it
    Door,
    MonsterDoor,  // a door whose trigger also reports monsters walking through
    SlammingDoor, // a door that slams shut behind the player
    DoubleDoor,   // one of the two cells of a doorway with a two-leaf door
    Exit,
    Stairs,       // rises towards `stairsDirection` to the next floor up
};

enum class Direction : uint8_t { North, East, South, West }; // north is up the page (towards -Z)

struct LevelCell {
    CellKind kind = CellKind::Void;
    char marker = 0;                       // an object standing on the cell ('b' bag, 'e' eye...), 0 for none
    Direction stairsDirection = Direction::North;
};

struct LevelFloor {
    int index = 0;
    float height = 0;    // y of the walkable surface, metres
    int columns = 0;
    int rows = 0;
    int line = 0;        // where the floor starts in the file
    std::vector<LevelCell> cells;

    const LevelCell& At(int column, int row) const { return cells[static_cast<size_t>(row * columns + column)]; }
    bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < columns && row < rows; }
};

// One entry of the object list: a type, then key=value settings.
struct LevelObject {
    std::string type;
    std::map<std::string, std::string, std::less<>> settings;
    int line = 0;

    std::optional<std::string_view> Get(std::string_view key) const;
    std::string_view GetOr(std::string_view key, std::string_view fallback) const;
    std::optional<float> GetFloat(std::string_view key) const;
    // "x,z" in cell units (fractions allowed); nothing when absent or malformed.
    std::optional<std::pair<float, float>> GetCellPoint(std::string_view key) const;
};

struct LevelFile {
    std::string name;
    int nameLine = 0;
    std::filesystem::path path;
    int version = 1;
    float cellSize = 1.0f;     // metres per grid cell
    float wallHeight = 2.6f;   // metres from a floor to the ceiling above it
    float floor1 = 2.5f;       // heights at which floor 1 and floor 2 begin (the floor test)
    float floor2 = 5.5f;
    std::vector<LevelFloor> floors;
    std::vector<LevelObject> objects;

    const LevelFloor* Floor(int index) const;
    // The centre of a cell at its floor's walking height, in world space.
    Vector3 CellCentre(const LevelFloor& floor, float column, float row) const;
};

struct LevelParseError {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;
    std::string Describe() const; // "file:line:column: message", or "file: message" for the file as a whole (line 0)
};

struct LevelParseResult {
    std::optional<LevelFile> level;
    LevelParseError error; // meaningful when `level` is empty
};

// Reads a level and refuses, with its line and the limit, whatever lies past the bounds
// of LevelLimits.h; a level that reads has exactly one player start.
class LevelParser {
public:
    static LevelParseResult Parse(std::string_view text, std::string fileName);
    // Only a regular file within the size limit is read (symbolic links are not followed).
    static LevelParseResult Load(const std::filesystem::path& path);
    // The marker characters a grid may hold, with the tag the builder gives their object.
    static std::optional<std::string_view> MarkerTag(char marker);
};

} // namespace ng
