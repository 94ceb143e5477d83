/*
 * Turns the text of a level file into a LevelFile, or into one error with its position. Load reads
 * the bytes under a size limit and hands them to Parse, which runs a Parser over them. Run handles
 * the header and single-line settings itself; ParseFloor and ParseObjects take further lines from
 * the same NextLine up to their "end". The first refusal stops the reading, and no half-read level
 * is returned with it. The lookups at the end serve the finished level and, in part, the parse
 * itself.
 */
#include "game/scenes/LevelFile.h"

#include "engine/platform/DurableFile.h"
#include "game/scenes/LevelLimits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ng {

namespace {

// Pairs a grid character with the tag it stands for. Adding a row to the table is enough to make
// its character legal in a grid, unless ReadCell's switch already claims that character.
struct Marker {
    char symbol;
    std::string_view tag;
};

// Objects a grid cell can carry; the cell itself is floor.
constexpr Marker Markers[] = {
    {'b', "MoneyBag"}, {'e', "eyes"},   {'p', "Potion"},        {'n', "node"},
    {'s', "StartingPosition"}, {'@', "PlayerStart"},
};

// The header's version must lie between 1 and this number; anything else is refused before another
// line is read.
constexpr int CurrentVersion = 1;

// Returns a view into the same text, without a copy; a line of blanks only gives an empty view.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Comments run from a '#' at the start of a line or after a space to the end of the line.
std::string_view StripComment(std::string_view line) {
    // A '#' inside a word is kept: "a#b" stays whole, while "a #b" is cut to "a ". Grid rows must
    // not come through here, since '#' is a wall there.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

// Each word comes with its column, counted from 1 in the line passed in: "floor 2" gives "floor"
// at 1 and "2" at 7. A tab counts as one column. The words are views into the line, and none of
// them is empty.
std::vector<std::pair<std::string_view, int>> Words(std::string_view line) {
    std::vector<std::pair<std::string_view, int>> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start), static_cast<int>(start) + 1);
    }
    return words;
}

// Only finite numbers: "nan" and "inf" read as floats but place nothing anywhere.
bool ParseFloat(std::string_view text, float& out) {
    // The end must be the end of the text, so "3m" is refused and not read as 3. In that case out
    // has been written all the same, which is why the callers pass a local and copy it only on
    // success.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// A limit as a player would write it: "0.25", "256".
std::string Shown(float value) {
    // to_chars without a precision writes the shortest text that reads back as the same float, so
    // 0.25 shows as "0.25" and not "0.250000".
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::to_string(value);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A name that logs, menus and the command line can show: printable ASCII, no spaces.
bool Printable(std::string_view name) {
    // Bytes of 128 and up fail on either kind of char: as signed they are negative and below ' ',
    // as unsigned they are above 126.
    return std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
}

// One row of bounds, both inclusive. It applies to a setting only when the object's type and the
// key both match.
struct NumericSetting {
    std::string_view type, key;
    float low, high;
};

// The object settings the builders read as numbers, with the values they may take.
constexpr NumericSetting NumericSettings[] = {
    {"light", "range", 0, LevelLimits::MaxLightRange},
    {"light", "intensity", 0, LevelLimits::MaxLightIntensity},
};

// Decimal only, and the whole text must be used: "2x" is refused, and so is a number too large for
// an int.
bool ParseInt(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Good for one Run: the position, the counters and the refusal are members that are not reset.
// Helpers that return bool record the refusal through Fail before they return false, so Run can
// hand back failure as it stands. The source text is viewed, not copied, and must outlive the run.
class Parser {
public:
    Parser(std::string_view text, std::string fileName) : source(text), file(std::move(fileName)) {}

    LevelParseResult Run() {
        LevelFile level;
        level.path = file;
        bool sawHeader = false;
        while (NextLine()) {
            const std::string_view content = Trim(StripComment(raw));
            if (content.empty()) continue;
            // Split from the raw line and not from the trimmed content, so that the columns in
            // error messages match the file even when the line is indented.
            const auto words = Words(StripComment(raw));
            const std::string_view keyword = words[0].first;
            if (!sawHeader) {
                // The words are counted before the second one is touched, and the version is
                // parsed straight into the level.
                if (keyword != "nightglass-level" || words.size() != 2 || !ParseInt(words[1].first, level.version))
                    return Fail(words[0].second, "a level file starts with \"nightglass-level <version>\"");
                if (level.version < 1 || level.version > CurrentVersion)
                    return Fail(words[1].second, "level format version " + std::string(words[1].first) +
                                                     " is newer than this game reads (" + std::to_string(CurrentVersion) + ")");
                sawHeader = true;
                continue;
            }
            if (keyword == "name") {
                if (words.size() != 2) return Fail(words[0].second, "\"name\" takes one word");
                // Length is measured in bytes, and the message gives only that number without
                // repeating the overlong name.
                if (words[1].first.size() > LevelLimits::MaxNameLength)
                    return Fail(words[1].second, "the name is " + std::to_string(words[1].first.size()) +
                                                     " characters long; the limit is " + std::to_string(LevelLimits::MaxNameLength));
                if (!Printable(words[1].first))
                    return Fail(words[1].second, "the name holds a character that cannot be shown; a name is printable ASCII");
                level.name = words[1].first;
                // Kept so that LevelCatalog can point at this line when the name turns out to be
                // taken. A later "name" line replaces both the name and its line.
                level.nameLine = lineNumber;
            } else if (keyword == "cell-size" || keyword == "wall-height") {
                // Both keywords share one branch; this flag picks the bounds and the field that
                // gets the number.
                const bool cells = keyword == "cell-size";
                if (words.size() != 2) return Fail(words[0].second, Quoted(keyword) + " takes one number");
                if (!Number(words[1], keyword, cells ? LevelLimits::MinCellSize : LevelLimits::MinWallHeight,
                            cells ? LevelLimits::MaxCellSize : LevelLimits::MaxWallHeight, cells ? level.cellSize : level.wallHeight))
                    return failure;
            } else if (keyword == "floor-starts") {
                if (words.size() != 3)
                    return Fail(words[0].second, "\"floor-starts\" takes the heights where floor 1 and floor 2 begin, rising");
                // The second height is read only if the first was accepted, so the refusal that is
                // returned belongs to the first bad number.
                if (!Number(words[1], "floor 1's start", LevelLimits::MinHeight, LevelLimits::MaxHeight, level.floor1) ||
                    !Number(words[2], "floor 2's start", LevelLimits::MinHeight, LevelLimits::MaxHeight, level.floor2))
                    return failure;
                // Equal heights are refused too, since floor 1 would then have no height range of
                // its own.
                if (level.floor2 <= level.floor1)
                    return Fail(words[0].second, "\"floor-starts\" takes the heights where floor 1 and floor 2 begin, rising");
            } else if (keyword == "floor") {
                // Takes the grid lines as well, so when it succeeds the loop goes on with the line
                // after the floor's "end".
                if (!ParseFloor(words, level)) return failure;
            } else if (keyword == "objects") {
                if (!ParseObjects(level)) return failure;
            } else {
                return Fail(words[0].second, "unknown keyword \"" + std::string(keyword) + "\"");
            }
        }
        // NextLine returns false for the end of the file and for an overlong line alike; only this
        // flag tells them apart. It comes before the checks below, which would otherwise replace
        // the refusal with one about something missing.
        if (refused) return failure; // a line past the length limit
        lineNumber = 1; // what is missing concerns the whole file
        if (!sawHeader) return Fail(1, "empty file: a level file starts with \"nightglass-level <version>\"");
        if (level.name.empty()) return Fail(1, "the level has no \"name\"");
        if (level.floors.empty()) return Fail(1, "the level has no floor");
        // These two wait for the end of the file: "cell-size" may stand below the floors it
        // scales, and the '@' may be on any floor.
        if (!WithinSpan(level) || !OnePlayerStart()) return failure;
        return LevelParseResult{std::move(level), {}};
    }

private:
    // The next line, false at the end of the file or at a line past the length limit
    // (the refusal is then set).
    bool NextLine() {
        // Text that ends in a newline gives no extra empty line: "a\nb\n" is two lines, because
        // the offset is then already at the end.
        if (offset >= source.size()) return false;
        const size_t end = source.find('\n', offset);
        raw = source.substr(offset, end == std::string_view::npos ? std::string_view::npos : end - offset);
        // Files with CRLF line ends read the same as those with LF, and the '\r' does not count
        // towards the length limit.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        offset = end == std::string_view::npos ? source.size() : end + 1;
        ++lineNumber;
        if (raw.size() > LevelLimits::MaxLineBytes) {
            Fail(static_cast<int>(LevelLimits::MaxLineBytes) + 1, "the line is " + std::to_string(raw.size()) +
                                                                      " characters long; the limit is " +
                                                                      std::to_string(LevelLimits::MaxLineBytes));
            // Moves to the end of the source, so a further call also returns false.
            offset = source.size();
            return false;
        }
        return true;
    }

    // Records the refusal at the current lineNumber and also returns it, so Run can return the
    // call directly while the bool helpers ignore the value. A check that concerns an earlier line
    // has to set lineNumber before calling this.
    LevelParseResult Fail(int column, std::string message) {
        failure = LevelParseResult{std::nullopt, LevelParseError{file, lineNumber, column, std::move(message)}};
        refused = true;
        return failure;
    }

    // A number of the file that must lie between `low` and `high`.
    bool Number(const std::pair<std::string_view, int>& word, std::string_view what, float low, float high, float& out) {
        // Parsed into a local first, so out changes only when the number is accepted. Both bounds
        // belong to the allowed range.
        float value = 0;
        if (!ParseFloat(word.first, value)) {
            Fail(word.second, std::string(what) + " takes a finite number, not " + Quoted(word.first));
            return false;
        }
        if (value < low || value > high) {
            Fail(word.second, std::string(what) + " is " + std::string(word.first) + "; the limit is " + Shown(low) + " to " +
                                  Shown(high));
            return false;
        }
        out = value;
        return true;
    }

    // The navigation build time grows with how far the level reaches across.
    bool WithinSpan(const LevelFile& level) {
        for (const LevelFloor& floor : level.floors) {
            // The longer side counts: 40 x 30 cells of 2 m reach 80 m. A floor exactly at the
            // limit passes.
            const float across = static_cast<float>(std::max(floor.columns, floor.rows)) * level.cellSize;
            if (across <= LevelLimits::MaxSpanMetres) continue;
            // Parsing is over by now, so the error is moved back to the line that declares the
            // floor.
            lineNumber = floor.line;
            Fail(1, "floor " + std::to_string(floor.index) + " reaches " + Shown(across) + " m across (" +
                        std::to_string(floor.columns) + " x " + std::to_string(floor.rows) + " cells of " + Shown(level.cellSize) +
                        " m); the limit is " + Shown(LevelLimits::MaxSpanMetres) + " m");
            return false;
        }
        return true;
    }

    // The player rig stands on the one '@' of the level (a second one is refused where it
    // is drawn): without it there is no one to play.
    bool OnePlayerStart() {
        // A second '@' has already stopped the parse in ParseFloor, so the count here is 0 or 1.
        if (playerStarts > 0) return true;
        lineNumber = 1;
        Fail(1, "the level has no player start ('@'); a level has exactly one");
        return false;
    }

    // Works in two passes. The rows are first collected up to "end" with their positions, since
    // the width is known only when the widest has been seen; then the cells are sized and filled.
    // The floor joins the level only after every check has passed.
    bool ParseFloor(const std::vector<std::pair<std::string_view, int>>& words, LevelFile& level) {
        LevelFloor floor;
        floor.line = lineNumber;
        if (words.size() != 4 || !ParseInt(words[1].first, floor.index) || words[2].first != "height") {
            Fail(words[0].second, "a floor is declared as \"floor <index> height <metres>\"");
            return false;
        }
        if (floor.index < LevelLimits::MinFloorIndex || floor.index > LevelLimits::MaxFloorIndex) {
            Fail(words[1].second, "floor " + std::string(words[1].first) + " is out of range; the limit is " +
                                      std::to_string(LevelLimits::MinFloorIndex) + " to " + std::to_string(LevelLimits::MaxFloorIndex));
            return false;
        }
        if (!Number(words[3], "the floor's height", LevelLimits::MinHeight, LevelLimits::MaxHeight, floor.height)) return false;
        // Looks among the floors read so far, so the second declaration is the one reported.
        if (level.Floor(floor.index)) {
            Fail(words[1].second, "floor " + std::to_string(floor.index) + " is declared twice");
            return false;
        }
        if (level.floors.size() >= static_cast<size_t>(LevelLimits::MaxFloors)) {
            Fail(words[0].second, "a floor past the " + std::to_string(LevelLimits::MaxFloors) + "th; the limit is " +
                                      std::to_string(LevelLimits::MaxFloors) + " floors");
            return false;
        }
        // Views into the source text, not into raw, so they stay valid while NextLine moves on.
        // The two lists beside them keep each row's line and first cell column for errors found
        // after the grid is read.
        std::vector<std::string_view> rows;
        std::vector<int> rowLines, rowColumns;
        while (true) {
            if (!NextLine()) {
                // An overlong line has already set its own refusal, which must not be overwritten
                // by this one.
                if (!refused) Fail(1, "floor " + std::to_string(floor.index) + " has no \"end\"");
                return false;
            }
            // Trimmed but not passed through StripComment, which would cut a row at a wall that
            // follows a space.
            const std::string_view row = Trim(raw);
            if (row == "end") break;
            // Only a lone '#' or a '#' with a space after it opens a comment here. Walls are not
            // mistaken for one, because a row starts with '|'.
            if (row.empty() || row == "#" || row.substr(0, 2) == "# ") continue; // blank and comment lines between rows
            if (row.size() < 2 || row.front() != '|' || row.back() != '|') {
                Fail(static_cast<int>(raw.find_first_not_of(" \t")) + 1, "a grid row is written between two '|'");
                return false;
            }
            // Column of the row's first cell, counted from 1. In "  |.D|" the bar is found at
            // index 2, so the '.' is at column 4 and the bar itself at firstCell - 1.
            const int firstCell = static_cast<int>(raw.find('|')) + 2;
            // The two bars do not count towards the width. Cell c is at firstCell + c, so the
            // error points at the first cell past the limit.
            if (row.size() - 2 > static_cast<size_t>(LevelLimits::MaxColumns)) {
                Fail(firstCell + LevelLimits::MaxColumns, "the grid is " + std::to_string(row.size() - 2) +
                                                              " columns wide; the limit is " + std::to_string(LevelLimits::MaxColumns));
                return false;
            }
            if (rows.size() >= static_cast<size_t>(LevelLimits::MaxRows)) {
                Fail(firstCell - 1, "floor " + std::to_string(floor.index) + " has more than " +
                                        std::to_string(LevelLimits::MaxRows) + " rows; the limit is " +
                                        std::to_string(LevelLimits::MaxRows));
                return false;
            }
            rows.push_back(row.substr(1, row.size() - 2));
            rowLines.push_back(lineNumber);
            rowColumns.push_back(firstCell);
        }
        if (rows.empty()) {
            Fail(1, "floor " + std::to_string(floor.index) + " has an empty grid");
            return false;
        }
        floor.rows = static_cast<int>(rows.size());
        // The widest row sets the width of the floor; rows may differ in length.
        floor.columns = static_cast<int>(std::max_element(rows.begin(), rows.end(), [](auto a, auto b) { return a.size() < b.size(); })->size());
        // Adds to the total of the earlier floors, and the limit is tested before memory for this
        // floor's cells is taken.
        cells += floor.rows * floor.columns;
        if (cells > LevelLimits::MaxCells) {
            lineNumber = floor.line;
            Fail(1, "the floors so far hold " + std::to_string(cells) + " cells; the limit is " + std::to_string(LevelLimits::MaxCells));
            return false;
        }
        // Each cell starts as a default LevelCell, and those to the right of a short row stay that
        // way. With rows of 3 and 1 cells the floor has 3 columns, and the second row keeps two
        // defaults.
        floor.cells.assign(static_cast<size_t>(floor.rows * floor.columns), LevelCell{});
        for (int r = 0; r < floor.rows; ++r) {
            for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
                const char symbol = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                // Cells lie row by row: in a floor 10 columns wide, column 3 of row 2 is index 23.
                LevelCell& cell = floor.cells[static_cast<size_t>(r * floor.columns + c)];
                const bool known = ReadCell(symbol, cell);
                // The counter rises only for a '@' and runs on across floors, so a second one is
                // caught on whichever floor it is drawn. The value of known then picks the
                // message.
                if (!known || (symbol == '@' && ++playerStarts > 1)) {
                    lineNumber = rowLines[static_cast<size_t>(r)];
                    Fail(rowColumns[static_cast<size_t>(r)] + c, known ? "a second player start ('@'); a level has exactly one"
                                                                       : std::string("unknown grid character '") + symbol + "'");
                    return false;
                }
            }
        }
        // Needs the whole grid, because the other leaf may be in the next row.
        if (!DoubleDoorsPaired(floor, rowLines, rowColumns)) return false;
        level.floors.push_back(std::move(floor));
        // Floors may be drawn in any order in the file; the list is kept rising by index.
        std::sort(level.floors.begin(), level.floors.end(), [](const LevelFloor& a, const LevelFloor& b) { return a.index < b.index; });
        return true;
    }

    // A two-leaf door takes two cells side by side, one leaf each: every 'H' has exactly
    // one 'H' beside it.
    bool DoubleDoorsPaired(const LevelFloor& floor, const std::vector<int>& rowLines, const std::vector<int>& rowColumns) {
        // The bounds test comes first, so asking for a neighbour off the edge gives false and
        // reads no cell.
        const auto isDouble = [&](int c, int r) { return floor.Inside(c, r) && floor.At(c, r).kind == CellKind::DoubleDoor; };
        for (int r = 0; r < floor.rows; ++r) {
            for (int c = 0; c < floor.columns; ++c) {
                if (!isDouble(c, r)) continue;
                // Counts the 'H' cells on the four sides. "HH" gives 1 for each, a lone 'H' gives
                // 0, and in "HHH" the middle one gives 2 and is refused. Two leaves one above the
                // other pass as well.
                const int beside = isDouble(c - 1, r) + isDouble(c + 1, r) + isDouble(c, r - 1) + isDouble(c, r + 1);
                if (beside == 1) continue;
                lineNumber = rowLines[static_cast<size_t>(r)];
                Fail(rowColumns[static_cast<size_t>(r)] + c, "a double door is two 'H' cells side by side, no more and no less");
                return false;
            }
        }
        return true;
    }

    // Turns one character into a cell and returns false for an unknown one. Case matters: 'S' is a
    // slamming door, while 's' is a marker from the table.
    static bool ReadCell(char symbol, LevelCell& cell) {
        switch (symbol) {
        case ' ': case '~': cell.kind = CellKind::Void; return true;
        case '.': cell.kind = CellKind::Floor; return true;
        case '#': cell.kind = CellKind::Wall; return true;
        case 'W': cell.kind = CellKind::Window; return true;
        case 'D': cell.kind = CellKind::Door; return true;
        case 'M': cell.kind = CellKind::MonsterDoor; return true;
        case 'S': cell.kind = CellKind::SlammingDoor; return true;
        case 'H': cell.kind = CellKind::DoubleDoor; return true;
        case 'E': cell.kind = CellKind::Exit; return true;
        case '^': cell.kind = CellKind::Stairs; cell.stairsDirection = Direction::North; return true;
        case '>': cell.kind = CellKind::Stairs; cell.stairsDirection = Direction::East; return true;
        case 'v': cell.kind = CellKind::Stairs; cell.stairsDirection = Direction::South; return true;
        case '<': cell.kind = CellKind::Stairs; cell.stairsDirection = Direction::West; return true;
        default: break;
        }
        // Reached only by characters the switch does not know. The object stands on plain floor,
        // and its character is kept for a later MarkerTag lookup.
        if (LevelParser::MarkerTag(symbol)) {
            cell.kind = CellKind::Floor;
            cell.marker = symbol;
            return true;
        }
        return false;
    }

    // Adds to the objects already in the level, so a file may have several lists and the limit
    // covers them together. The type of an object is not checked here, only its settings.
    bool ParseObjects(LevelFile& level) {
        while (true) {
            if (!NextLine()) {
                if (!refused) Fail(1, "the object list has no \"end\"");
                return false;
            }
            const auto words = Words(StripComment(raw));
            if (words.empty()) continue;
            // Only a bare "end" closes the list; with more words on the line it is read as an
            // object of that type.
            if (words[0].first == "end" && words.size() == 1) return true;
            // Tested before the object is read, so the list can reach the limit but not pass it.
            if (level.objects.size() >= static_cast<size_t>(LevelLimits::MaxObjects)) {
                Fail(words[0].second, "an object past the " + std::to_string(LevelLimits::MaxObjects) + "th; the limit is " +
                                          std::to_string(LevelLimits::MaxObjects) + " objects");
                return false;
            }
            if (words.size() - 1 > static_cast<size_t>(LevelLimits::MaxSettings)) {
                // Word 0 is the type, so this index is the first setting past the limit.
                Fail(words[LevelLimits::MaxSettings + 1].second, "\"" + std::string(words[0].first) + "\" has " +
                                                                     std::to_string(words.size() - 1) + " settings; the limit is " +
                                                                     std::to_string(LevelLimits::MaxSettings));
                return false;
            }
            LevelObject object;
            object.type = words[0].first;
            object.line = lineNumber;
            for (size_t i = 1; i < words.size(); ++i) {
                const auto [word, column] = words[i];
                const size_t equals = word.find('=');
                // Neither key nor value may be empty. The first '=' splits the two, so "a=b=c"
                // sets "a" to "b=c".
                if (equals == std::string_view::npos || equals == 0 || equals + 1 == word.size()) {
                    Fail(column, "an object setting is written key=value, not \"" + std::string(word) + "\"");
                    return false;
                }
                const std::string key(word.substr(0, equals));
                // emplace leaves an existing key alone and reports false, which is how a repeated
                // setting is noticed.
                if (!object.settings.emplace(key, std::string(word.substr(equals + 1))).second) {
                    Fail(column, "\"" + key + "\" is set twice");
                    return false;
                }
            }
            // Run once all settings are in, because they may be written in any order on the line.
            if (!CheckPlacement(object, level, words) || !CheckNumbers(object, words)) return false;
            level.objects.push_back(std::move(object));
        }
    }

    // Every object stands somewhere: a floor that exists and a point inside its grid.
    bool CheckPlacement(const LevelObject& object, const LevelFile& level, const std::vector<std::pair<std::string_view, int>>& words) {
        const auto columnOf = [&](std::string_view key) { return ColumnOf(words, key); };
        int floorIndex = 0;
        const auto floorText = object.Get("floor");
        if (!floorText || !ParseInt(*floorText, floorIndex)) {
            // A missing setting has no place of its own, so the error points at the object's type;
            // a malformed one is pointed at directly.
            Fail(floorText ? columnOf("floor") : words[0].second, "\"" + object.type + "\" needs floor=<index>");
            return false;
        }
        // The level holds only the floors read so far, so a floor has to be drawn before the
        // objects that stand on it.
        const LevelFloor* floor = level.Floor(floorIndex);
        if (!floor) {
            Fail(columnOf("floor"), "floor " + std::to_string(floorIndex) + " is not drawn above the object list");
            return false;
        }
        // "at" is required and "entry" is optional, but an "entry" that is given must pass the
        // same test on the same floor.
        for (const char* key : {"at", "entry"}) {
            if (!object.Get(key)) {
                if (std::string_view(key) == "at") {
                    Fail(words[0].second, "\"" + object.type + "\" needs at=<column>,<row>");
                    return false;
                }
                continue;
            }
            const auto point = object.GetCellPoint(key);
            if (!point || point->first < 0 || point->second < 0 || point->first > static_cast<float>(floor->columns) ||
                point->second > static_cast<float>(floor->rows)) {
                Fail(columnOf(key), std::string(key) + "= must be <column>,<row> inside floor " + std::to_string(floorIndex) + "'s grid");
                return false;
            }
        }
        return true;
    }

    // The settings builders read as numbers hold finite numbers within their bounds.
    bool CheckNumbers(const LevelObject& object, const std::vector<std::pair<std::string_view, int>>& words) {
        // Objects and settings without a row in the table pass unchecked, and a listed setting
        // that is absent is no error.
        for (const NumericSetting& setting : NumericSettings) {
            const auto text = object.Get(setting.key);
            if (setting.type != object.type || !text) continue;
            // Points at the value and not at the key: for "range=5" at column 12 that is 12 + 5 +
            // 1 = 18.
            const int column = ColumnOf(words, setting.key) + static_cast<int>(setting.key.size()) + 1;
            // Only a target for the check; the setting itself stays text and is parsed again by
            // whoever reads it.
            float value = 0;
            if (!Number({*text, column}, "the " + std::string(setting.type) + "'s " + std::string(setting.key), setting.low,
                        setting.high, value))
                return false;
        }
        return true;
    }

    // Where the setting `key` is written on the object's line.
    static int ColumnOf(const std::vector<std::pair<std::string_view, int>>& words, std::string_view key) {
        for (const auto& [word, column] : words) {
            // The '=' must follow the key at once, so looking for "at" does not stop at a longer
            // key such as "attic=1".
            if (word.size() > key.size() && word.substr(0, key.size()) == key && word[key.size()] == '=') return column;
        }
        // A key that is not on the line falls back to the column of the object's type.
        return words[0].second;
    }

    std::string_view source;
    std::string file;
    // The current line without its line end, as a view into source.
    std::string_view raw;
    size_t offset = 0;
    // Counted from 1 once the first line is read. Late checks set it back to the line they
    // complain about.
    int lineNumber = 0;
    int playerStarts = 0;
    int cells = 0; // over the floors read so far
    // Holds a refusal only while refused is true.
    LevelParseResult failure;
    bool refused = false;
};

} // namespace

// The view points into the object's own settings, so it must not be used after the object is gone
// or the setting has changed.
std::optional<std::string_view> LevelObject::Get(std::string_view key) const {
    const auto it = settings.find(key);
    if (it == settings.end()) return std::nullopt;
    return std::string_view(it->second);
}

// The fallback is returned as a view too, so its text has to live as long as the result is used.
std::string_view LevelObject::GetOr(std::string_view key, std::string_view fallback) const {
    return Get(key).value_or(fallback);
}

// A missing setting and one that is not a finite number both give nothing; use Get to tell them
// apart.
std::optional<float> LevelObject::GetFloat(std::string_view key) const {
    const auto text = Get(key);
    float value = 0;
    if (!text || !ParseFloat(*text, value)) return std::nullopt;
    return value;
}

std::optional<std::pair<float, float>> LevelObject::GetCellPoint(std::string_view key) const {
    const auto text = Get(key);
    if (!text) return std::nullopt;
    const size_t comma = text->find(',');
    float x = 0, z = 0;
    // "3,4.5" gives 3 and 4.5. A second comma is refused, because "2,3" is not a number as a
    // whole, and so is an empty half.
    if (comma == std::string_view::npos || !ParseFloat(text->substr(0, comma), x) || !ParseFloat(text->substr(comma + 1), z))
        return std::nullopt;
    return std::pair{x, z};
}

// Searches by the floor number written in the file, not by position in the list. The pointer goes
// into the floors vector, so adding or sorting floors makes it stale.
const LevelFloor* LevelFile::Floor(int index) const {
    for (const LevelFloor& floor : floors) {
        if (floor.index == index) return &floor;
    }
    return nullptr;
}

Vector3 LevelFile::CellCentre(const LevelFloor& floor, float column, float row) const {
    // Columns run along x and rows along z. The half moves from the cell's corner to its middle:
    // with 2 m cells, column 3 and row 0 give x = 7 and z = 1.
    return {(column + 0.5f) * cellSize, floor.height, (row + 0.5f) * cellSize};
}

std::string LevelParseError::Describe() const {
    if (line == 0) return file + ": " + message; // the file as a whole
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

// The text needs to live only for the duration of the call; the level keeps its own copies of
// names and settings.
LevelParseResult LevelParser::Parse(std::string_view text, std::string fileName) { return Parser(text, std::move(fileName)).Run(); }

LevelParseResult LevelParser::Load(const std::filesystem::path& path) {
    const durable::ReadResult read = durable::ReadBounded(path, LevelLimits::MaxFileBytes);
    const auto refuse = [&](std::string message) { return LevelParseResult{std::nullopt, LevelParseError{path.string(), 0, 0, std::move(message)}}; };
    switch (read.outcome) {
    // The only outcome that goes on to the parser; the others return a refusal.
    case durable::ReadOutcome::Read: break;
    case durable::ReadOutcome::Missing: return refuse("no such level file");
    case durable::ReadOutcome::NotRegular: return refuse("not a regular file (" + read.detail + "); only regular files are read");
    case durable::ReadOutcome::TooLarge:
        return refuse("the file is " + read.detail + "; the limit is " + std::to_string(LevelLimits::MaxFileBytes) + " bytes");
    case durable::ReadOutcome::Unreadable: return refuse("cannot read the level file: " + read.detail);
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), path.string());
}

// Doubles as the test for whether a character is a marker at all: ReadCell refuses a character for
// which this gives nothing.
std::optional<std::string_view> LevelParser::MarkerTag(char marker) {
    for (const Marker& m : Markers) {
        if (m.symbol == marker) return m.tag;
    }
    return std::nullopt;
}

} // namespace ng
