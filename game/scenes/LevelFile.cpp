#include "game/scenes/LevelFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace ng {

namespace {

struct Marker {
    char symbol;
    std::string_view tag;
};

// Objects a grid cell can carry; the cell itself is floor.
constexpr Marker Markers[] = {
    {'b', "MoneyBag"}, {'e', "eyes"},   {'p', "Potion"},        {'n', "node"},
    {'s', "StartingPosition"}, {'@', "PlayerStart"},
};

constexpr int CurrentVersion = 1;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Comments run from a '#' at the start of a line or after a space to the end of the line.
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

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

bool ParseFloat(std::string_view text, float& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseInt(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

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
            const auto words = Words(StripComment(raw));
            const std::string_view keyword = words[0].first;
            if (!sawHeader) {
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
                level.name = words[1].first;
            } else if (keyword == "cell-size" || keyword == "wall-height") {
                float value = 0;
                if (words.size() != 2 || !ParseFloat(words[1].first, value) || value <= 0)
                    return Fail(words.size() > 1 ? words[1].second : words[0].second,
                                "\"" + std::string(keyword) + "\" takes one positive number");
                (keyword == "cell-size" ? level.cellSize : level.wallHeight) = value;
            } else if (keyword == "floor-starts") {
                if (words.size() != 3 || !ParseFloat(words[1].first, level.floor1) || !ParseFloat(words[2].first, level.floor2) ||
                    level.floor2 <= level.floor1)
                    return Fail(words[0].second, "\"floor-starts\" takes the heights where floor 1 and floor 2 begin, rising");
            } else if (keyword == "floor") {
                if (!ParseFloor(words, level)) return failure;
            } else if (keyword == "objects") {
                if (!ParseObjects(level)) return failure;
            } else {
                return Fail(words[0].second, "unknown keyword \"" + std::string(keyword) + "\"");
            }
        }
        lineNumber = 1; // what is missing concerns the whole file
        if (!sawHeader) return Fail(1, "empty file: a level file starts with \"nightglass-level <version>\"");
        if (level.name.empty()) return Fail(1, "the level has no \"name\"");
        if (level.floors.empty()) return Fail(1, "the level has no floor");
        return LevelParseResult{std::move(level), {}};
    }

private:
    bool NextLine() {
        if (offset >= source.size()) return false;
        const size_t end = source.find('\n', offset);
        raw = source.substr(offset, end == std::string_view::npos ? std::string_view::npos : end - offset);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        offset = end == std::string_view::npos ? source.size() : end + 1;
        ++lineNumber;
        return true;
    }

    LevelParseResult Fail(int column, std::string message) {
        failure = LevelParseResult{std::nullopt, LevelParseError{file, lineNumber, column, std::move(message)}};
        return failure;
    }

    bool ParseFloor(const std::vector<std::pair<std::string_view, int>>& words, LevelFile& level) {
        LevelFloor floor;
        floor.line = lineNumber;
        if (words.size() != 4 || !ParseInt(words[1].first, floor.index) || words[2].first != "height" ||
            !ParseFloat(words[3].first, floor.height)) {
            Fail(words[0].second, "a floor is declared as \"floor <index> height <metres>\"");
            return false;
        }
        if (level.Floor(floor.index)) {
            Fail(words[1].second, "floor " + std::to_string(floor.index) + " is declared twice");
            return false;
        }
        std::vector<std::string_view> rows;
        std::vector<int> rowLines, rowColumns;
        while (true) {
            if (!NextLine()) {
                Fail(1, "floor " + std::to_string(floor.index) + " has no \"end\"");
                return false;
            }
            const std::string_view row = Trim(raw);
            if (row == "end") break;
            if (row.empty() || row == "#" || row.substr(0, 2) == "# ") continue; // blank and comment lines between rows
            if (row.size() < 2 || row.front() != '|' || row.back() != '|') {
                Fail(static_cast<int>(raw.find_first_not_of(" \t")) + 1, "a grid row is written between two '|'");
                return false;
            }
            rows.push_back(row.substr(1, row.size() - 2));
            rowLines.push_back(lineNumber);
            rowColumns.push_back(static_cast<int>(raw.find('|')) + 2);
        }
        if (rows.empty()) {
            Fail(1, "floor " + std::to_string(floor.index) + " has an empty grid");
            return false;
        }
        floor.rows = static_cast<int>(rows.size());
        floor.columns = static_cast<int>(std::max_element(rows.begin(), rows.end(), [](auto a, auto b) { return a.size() < b.size(); })->size());
        floor.cells.assign(static_cast<size_t>(floor.rows * floor.columns), LevelCell{});
        for (int r = 0; r < floor.rows; ++r) {
            for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
                const char symbol = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                LevelCell& cell = floor.cells[static_cast<size_t>(r * floor.columns + c)];
                if (!ReadCell(symbol, cell)) {
                    lineNumber = rowLines[static_cast<size_t>(r)];
                    Fail(rowColumns[static_cast<size_t>(r)] + c, std::string("unknown grid character '") + symbol + "'");
                    return false;
                }
            }
        }
        if (!DoubleDoorsPaired(floor, rowLines, rowColumns)) return false;
        level.floors.push_back(std::move(floor));
        std::sort(level.floors.begin(), level.floors.end(), [](const LevelFloor& a, const LevelFloor& b) { return a.index < b.index; });
        return true;
    }

    // A two-leaf door takes two cells side by side, one leaf each: every 'H' has exactly
    // one 'H' beside it.
    bool DoubleDoorsPaired(const LevelFloor& floor, const std::vector<int>& rowLines, const std::vector<int>& rowColumns) {
        const auto isDouble = [&](int c, int r) { return floor.Inside(c, r) && floor.At(c, r).kind == CellKind::DoubleDoor; };
        for (int r = 0; r < floor.rows; ++r) {
            for (int c = 0; c < floor.columns; ++c) {
                if (!isDouble(c, r)) continue;
                const int beside = isDouble(c - 1, r) + isDouble(c + 1, r) + isDouble(c, r - 1) + isDouble(c, r + 1);
                if (beside == 1) continue;
                lineNumber = rowLines[static_cast<size_t>(r)];
                Fail(rowColumns[static_cast<size_t>(r)] + c, "a double door is two 'H' cells side by side, no more and no less");
                return false;
            }
        }
        return true;
    }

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
        if (LevelParser::MarkerTag(symbol)) {
            cell.kind = CellKind::Floor;
            cell.marker = symbol;
            return true;
        }
        return false;
    }

    bool ParseObjects(LevelFile& level) {
        while (true) {
            if (!NextLine()) {
                Fail(1, "the object list has no \"end\"");
                return false;
            }
            const auto words = Words(StripComment(raw));
            if (words.empty()) continue;
            if (words[0].first == "end" && words.size() == 1) return true;
            LevelObject object;
            object.type = words[0].first;
            object.line = lineNumber;
            for (size_t i = 1; i < words.size(); ++i) {
                const auto [word, column] = words[i];
                const size_t equals = word.find('=');
                if (equals == std::string_view::npos || equals == 0 || equals + 1 == word.size()) {
                    Fail(column, "an object setting is written key=value, not \"" + std::string(word) + "\"");
                    return false;
                }
                const std::string key(word.substr(0, equals));
                if (!object.settings.emplace(key, std::string(word.substr(equals + 1))).second) {
                    Fail(column, "\"" + key + "\" is set twice");
                    return false;
                }
            }
            if (!CheckPlacement(object, level, words)) return false;
            level.objects.push_back(std::move(object));
        }
    }

    // Every object stands somewhere: a floor that exists and a point inside its grid.
    bool CheckPlacement(const LevelObject& object, const LevelFile& level, const std::vector<std::pair<std::string_view, int>>& words) {
        auto columnOf = [&](std::string_view key) {
            for (const auto& [word, column] : words) {
                if (word.substr(0, key.size() + 1) == std::string(key) + "=") return column;
            }
            return words[0].second;
        };
        int floorIndex = 0;
        const auto floorText = object.Get("floor");
        if (!floorText || !ParseInt(*floorText, floorIndex)) {
            Fail(floorText ? columnOf("floor") : words[0].second, "\"" + object.type + "\" needs floor=<index>");
            return false;
        }
        const LevelFloor* floor = level.Floor(floorIndex);
        if (!floor) {
            Fail(columnOf("floor"), "floor " + std::to_string(floorIndex) + " is not drawn above the object list");
            return false;
        }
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

    std::string_view source;
    std::string file;
    std::string_view raw;
    size_t offset = 0;
    int lineNumber = 0;
    LevelParseResult failure;
};

} // namespace

std::optional<std::string_view> LevelObject::Get(std::string_view key) const {
    const auto it = settings.find(key);
    if (it == settings.end()) return std::nullopt;
    return std::string_view(it->second);
}

std::string_view LevelObject::GetOr(std::string_view key, std::string_view fallback) const {
    return Get(key).value_or(fallback);
}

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
    if (comma == std::string_view::npos || !ParseFloat(text->substr(0, comma), x) || !ParseFloat(text->substr(comma + 1), z))
        return std::nullopt;
    return std::pair{x, z};
}

const LevelFloor* LevelFile::Floor(int index) const {
    for (const LevelFloor& floor : floors) {
        if (floor.index == index) return &floor;
    }
    return nullptr;
}

Vector3 LevelFile::CellCentre(const LevelFloor& floor, float column, float row) const {
    return {(column + 0.5f) * cellSize, floor.height, (row + 0.5f) * cellSize};
}

std::string LevelParseError::Describe() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

LevelParseResult LevelParser::Parse(std::string_view text, std::string fileName) { return Parser(text, std::move(fileName)).Run(); }

LevelParseResult LevelParser::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, LevelParseError{path.string(), 0, 0, "cannot open the level file"}};
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

std::optional<std::string_view> LevelParser::MarkerTag(char marker) {
    for (const Marker& m : Markers) {
        if (m.symbol == marker) return m.tag;
    }
    return std::nullopt;
}

} // namespace ng
