/*
 * Turns one parsed JSON file into a MonsterRecord, key by key. Read first settles which monster
 * the file stands for, then starts from the plain record and overwrites a field only when its
 * value passes the check, so a bad or missing key leaves the default in place. The small readers
 * return nothing after logging a problem, and the caller decides what that costs: one field, one
 * speed row, all the clips or the whole body. Problems are counted in the catalog's running total,
 * and part names go into the catalog's deque, both held by reference.
 */
#include "game/monsters/MonsterFileReader.h"

#include "engine/core/Log.h"
#include "engine/render/ProceduralMesh.h"
#include "game/core/EnumNames.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>

namespace ng {

namespace {

using nlohmann::json;
using MonsterFile::Quoted;

// Limits on what one file may ask for. Counts and indices may reach the limit itself: 64 parts
// pass, 65 do not.
constexpr size_t MaxParts = 64;
constexpr size_t MaxNameLength = 64;
constexpr size_t MaxSoundSource = 63; // clip and source indices
constexpr float MaxReach = 5;         // metres from the feet any point or part may sit
constexpr float MaxSpeed = 20;
constexpr float MaxInterval = 600;

// A stream writes 1.7 as "1.7", where std::to_string would write "1.700000".
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Point(Vector3 point) { return Number(point.x) + ", " + Number(point.y) + ", " + Number(point.z); }

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> allowed) {
    return std::find(allowed.begin(), allowed.end(), key) != allowed.end();
}

std::array<EnemySpeed, DifficultyCount> DaruroSpeeds() {
    std::array<EnemySpeed, DifficultyCount> speeds{};
    for (int32_t d = 0; d < DifficultyCount; ++d) {
        const auto difficulty = static_cast<Difficulty>(d);
        speeds[static_cast<size_t>(d)] = GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Daruro, difficulty).value_or(EnemySpeed{});
    }
    return speeds;
}

// Reads one file into a record, reporting each problem as it goes.
class MonsterFileReader {
public:
    MonsterFileReader(std::string file, std::deque<std::string>& names, int& problems)
        : file(std::move(file)), names(names), problems(problems) {}

    void Problem(std::string_view key, std::string_view what, std::string_view fallback) {
        MonsterFile::Problem(file, key, what, fallback, problems);
    }

    // Every key of `object` must be one of `allowed`; the others are reported and ignored.
    void OnlyKeys(const json& object, std::string_view where, std::initializer_list<std::string_view> allowed) {
        for (const auto& [key, value] : object.items()) {
            if (IsOneOf(key, allowed)) continue;
            Problem(where.empty() ? key : std::string(where) + "." + key, "unknown key", "ignored");
            // Counted apart so that Faults can take it off again: an unknown extra key in a body
            // does not cost the body.
            ++ignored;
        }
    }

    std::optional<float> Float(const json& value, std::string_view key, float low, float high, std::string_view fallback = {}) {
        if (!value.is_number()) {
            Problem(key, "expected a number", fallback);
            return std::nullopt;
        }
        const double number = value.get<double>();
        // NaN is neither below low nor above high, so only the isfinite test stops it. The float
        // that is returned is made only after the range holds.
        if (!std::isfinite(number) || number < low || number > high) {
            Problem(key, Number(static_cast<float>(number)) + " is outside [" + Number(low) + ", " + Number(high) + "]", fallback);
            return std::nullopt;
        }
        return static_cast<float>(number);
    }

    std::optional<size_t> Index(const json& value, std::string_view key, size_t high, std::string_view fallback = {}) {
        // A number written 3.0 is a float to the JSON library and is refused. A huge unsigned one
        // turns negative as int64_t and falls to the first bound, so the cast to size_t sees 0 to
        // high.
        if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > static_cast<int64_t>(high)) {
            Problem(key, "expected a whole number from 0 to " + std::to_string(high), fallback);
            return std::nullopt;
        }
        return static_cast<size_t>(value.get<int64_t>());
    }

    std::optional<std::string> Name(const json& value, std::string_view key, std::string_view fallback = {}) {
        // The type is tested first because get would throw on anything but a string. The length is
        // in bytes, so a letter outside ASCII uses up more than one of the 64.
        if (!value.is_string() || value.get<std::string>().empty() || value.get<std::string>().size() > MaxNameLength) {
            Problem(key, "expected a text of 1 to " + std::to_string(MaxNameLength) + " characters", fallback);
            return std::nullopt;
        }
        return value.get<std::string>();
    }

    // `count` numbers each within [low, high].
    std::optional<std::array<float, 3>> Numbers(const json& value, std::string_view key, size_t count, float low, float high,
                                                std::string_view fallback = {}) {
        // The result has room for three, so count may be 2 or 3; with 2, as for a speed row, the
        // last stays 0.
        if (!value.is_array() || value.size() != count) {
            Problem(key, "expected " + std::to_string(count) + " numbers", fallback);
            return std::nullopt;
        }
        std::array<float, 3> numbers{};
        for (size_t i = 0; i < count; ++i) {
            // The index goes into the key, so the log can say speeds.Hard[1]. The first bad number
            // ends the reading, which makes one problem per list rather than one per entry.
            const auto number = Float(value[i], std::string(key) + "[" + std::to_string(i) + "]", low, high, fallback);
            if (!number) return std::nullopt;
            numbers[i] = *number;
        }
        return numbers;
    }

    std::optional<Vector3> Vector(const json& value, std::string_view key, float low, float high, std::string_view fallback = {}) {
        const auto numbers = Numbers(value, key, 3, low, high, fallback);
        if (!numbers) return std::nullopt;
        return Vector3{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    }

    std::optional<Color> Colour(const json& value, std::string_view key, std::string_view fallback = {}) {
        const auto numbers = Numbers(value, key, 3, 0, 1, fallback);
        if (!numbers) return std::nullopt;
        return Color{(*numbers)[0], (*numbers)[1], (*numbers)[2], 1};
    }

    // A key every monster file holds: reported when absent.
    const json* Required(const json& root, std::string_view key, std::string_view fallback) {
        // The pointer leads into root and lives as long as it does. An absent key is reported here
        // and a bad value by the caller's reader, so a key is not reported as both.
        const auto found = root.find(key);
        if (found != root.end()) return &*found;
        Problem(key, "missing", fallback);
        return nullptr;
    }

    std::optional<MonsterRecord> Read(const json& root, std::optional<Enemy> fromFileName) {
        if (!root.is_object()) {
            if (!fromFileName) {
                Problem({}, "not a JSON object, and its name is no monster", "skipped");
                return std::nullopt;
            }
            Problem({}, "not a JSON object", "it stands as a plain figure with Daruro's rows");
            return MonsterFile::Plain(file, *fromFileName);
        }
        OnlyKeys(root, {},
                 {"enemy", "object", "brain", "colour", "eyes", "facePoint", "enemyCamera", "overlayCamera", "viewportShift",
                  "speeds", "voice", "clips", "menuName", "storeName", "body", "sounds"});

        std::optional<Enemy> enemy;
        if (const json* value = Required(root, "enemy", {})) {
            enemy = value->is_string() ? Parse<Enemy>(value->get<std::string>()) : std::nullopt;
            // These three choices have no monster of their own, so a file may not claim them by
            // this key; a text that is no Enemy at all ends up in the same branch.
            if (!enemy || *enemy == Enemy::Custom || *enemy == Enemy::Sandbox || *enemy == Enemy::Double) {
                Problem("enemy", "expected the name of a monster of the menu (\"Witch\", \"sceleton\"...)",
                        fromFileName ? "the file's name tells which" : "");
                enemy = std::nullopt;
            }
        }
        // The file's name steps in for a missing or refused key: Witch.json with a number as its
        // "enemy" is still the Witch, with one problem counted.
        if (!enemy) enemy = fromFileName;
        if (!enemy) {
            Problem("enemy", "no monster to stand for, and the file's name is none", "skipped");
            return std::nullopt;
        }
        // Has to wait until the monster is known, since the default object name is made from it.
        // From here on the record is complete, and each key only replaces a part of it.
        MonsterRecord record = MonsterFile::Plain(file, *enemy);

        const std::string namedAfterFile = "named " + record.objectName;
        if (const json* value = Required(root, "object", namedAfterFile)) {
            if (auto name = Name(*value, "object", namedAfterFile)) record.objectName = std::move(*name);
        }
        if (const json* value = Required(root, "brain", "it thinks as \"daruro\"")) {
            if (auto name = Name(*value, "brain", "it thinks as \"daruro\"")) record.brain = std::move(*name);
        }
        if (const json* value = Required(root, "colour", "Daruro's is used")) {
            if (auto colour = Colour(*value, "colour", "Daruro's is used")) record.colour = *colour;
        }
        ReadPoint(root, "eyes", record.eyes);
        ReadPoint(root, "facePoint", record.facePoint);
        ReadPoint(root, "enemyCamera", record.enemyCamera);
        ReadPoint(root, "overlayCamera", record.overlayCamera);
        if (const auto found = root.find("viewportShift"); found != root.end()) {
            if (auto shift = Float(*found, "viewportShift", -1, 1, "it takes 0")) record.viewportShift = *shift;
        }
        if (const json* value = Required(root, "speeds", "Daruro's rows are used")) ReadSpeeds(*value, record);
        if (const json* value = Required(root, "voice", "Daruro's voice is used")) ReadVoice(*value, record);
        if (const json* value = Required(root, "clips", "Daruro's sound sources are used")) ReadClips(*value, record);
        if (const json* value = Required(root, "menuName", "the menu does not know it")) {
            if (auto name = Name(*value, "menuName", "the menu does not know it")) record.menuName = std::move(*name);
        }
        // Optional like viewportShift, so its absence is not reported. With no key or a bad one
        // the name stays empty, which means it is not sold.
        if (const auto found = root.find("storeName"); found != root.end()) {
            if (auto name = Name(*found, "storeName", "it is not sold")) record.storeName = std::move(*name);
        }
        if (const json* value = Required(root, "body", "it stands as a plain figure")) ReadBody(*value, record);
        if (const auto found = root.find("sounds"); found != root.end()) {
            if (found->is_object()) {
                record.sounds = *found;
            } else {
                Problem("sounds", "expected an object of sound recipes", "it has none");
            }
        }
        return record;
    }

private:
    void ReadPoint(const json& root, const char* key, Vector3& point) {
        // Worked out from the default before anything is read, so the log gives the place really
        // used: "it sits at 0, 1.7, 0" for the eyes.
        const std::string fallback = "it sits at " + Point(point);
        const json* value = Required(root, key, fallback);
        if (!value) return;
        if (auto read = Vector(*value, key, -MaxReach, MaxReach, fallback)) point = *read;
    }

    void ReadSpeeds(const json& speeds, MonsterRecord& record) {
        if (!speeds.is_object()) {
            Problem("speeds", "expected an object of difficulties", "Daruro's rows are used");
            return;
        }
        OnlyKeys(speeds, "speeds", {"Casual", "Easy", "Normal", "Hard", "Nightmare"});
        for (int32_t d = 0; d < DifficultyCount; ++d) {
            // The key comes from ToString, so a new difficulty also needs its name in the list
            // above, or its row is used and yet reported as unknown.
            const std::string name(ToString(static_cast<Difficulty>(d)));
            const std::string key = "speeds." + name;
            const auto found = speeds.find(name);
            if (found == speeds.end()) {
                Problem(key, "missing", "Daruro's row is used");
                continue;
            }
            // A row counts as a pair: with [2.5, 30] the second number is over 20, and the whole
            // row stays Daruro's while the other rows are still read.
            if (const auto pair = Numbers(*found, key, 2, 0, MaxSpeed, "Daruro's row is used")) {
                record.speeds[static_cast<size_t>(d)] = {(*pair)[0], (*pair)[1]};
            }
        }
    }

    void ReadVoice(const json& voice, MonsterRecord& record) {
        if (!voice.is_object()) {
            Problem("voice", "expected an object with \"group\" and \"interval\"", "Daruro's voice is used");
            return;
        }
        OnlyKeys(voice, "voice", {"group", "interval"});
        // Group and interval stand alone: a bad interval keeps 6.2 seconds while the new group is
        // still taken.
        if (const auto found = voice.find("group"); found != voice.end()) {
            if (auto group = Name(*found, "voice.group", "Daruro's is used")) record.voice.group = std::move(*group);
        } else {
            Problem("voice.group", "missing", "Daruro's is used");
        }
        if (const auto found = voice.find("interval"); found != voice.end()) {
            if (auto interval = Float(*found, "voice.interval", 0.1f, MaxInterval, "Daruro's is used")) record.voice.interval = *interval;
        } else {
            Problem("voice.interval", "missing", "Daruro's is used");
        }
    }

    // The sources are taken all together or not at all.
    void ReadClips(const json& clips, MonsterRecord& record) {
        constexpr std::string_view fallback = "Daruro's sound sources are used";
        if (!clips.is_object()) {
            Problem("clips", "expected an object", fallback);
            return;
        }
        OnlyKeys(clips, "clips", {"stepSource", "stepClip", "callClip", "callSources"});
        // Filled on the side and copied into the record on the last line, so each early return
        // leaves the record's sources as they were.
        MonsterClips read;
        for (const auto& [key, field] : {std::pair{"stepSource", &read.stepSource}, std::pair{"stepClip", &read.stepClip}}) {
            const std::string at = std::string("clips.") + key;
            const auto found = clips.find(key);
            if (found == clips.end()) {
                Problem(at, "missing", fallback);
                return;
            }
            const auto index = Index(*found, at, MaxSoundSource, fallback);
            if (!index) return;
            *field = *index;
        }
        const auto call = clips.find("callClip");
        const auto sources = clips.find("callSources");
        // True when exactly one of the two is there. A call needs both its clip and its sources;
        // with neither, callClip stays empty and the monster simply has no call.
        if ((call == clips.end()) != (sources == clips.end())) {
            Problem("clips", "\"callClip\" and \"callSources\" go together", fallback);
            return;
        }
        if (call != clips.end()) {
            read.callClip = Index(*call, "clips.callClip", MaxSoundSource, fallback);
            if (!read.callClip) return;
            // The tests run from left to right, so the elements are looked at only in a list of
            // two and read only as whole numbers. [2, 5] passes, and so does [4, 4] for a single
            // source; [5, 2], [-1, 3] and [2, 64] do not.
            const bool range = sources->is_array() && sources->size() == 2 && (*sources)[0].is_number_unsigned() &&
                               (*sources)[1].is_number_unsigned() && (*sources)[0].get<uint64_t>() <= (*sources)[1].get<uint64_t>() &&
                               (*sources)[1].get<uint64_t>() <= MaxSoundSource;
            if (!range) {
                Problem("clips.callSources", "expected [first, last], whole numbers with first <= last <= " + std::to_string(MaxSoundSource),
                        fallback);
                return;
            }
            read.firstCall = (*sources)[0].get<size_t>();
            read.lastCall = (*sources)[1].get<size_t>();
        }
        record.clips = read;
    }

    // Problems that leave the value in use (an unknown key is only ignored).
    int Faults() const { return problems - ignored; }

    // A body is taken whole or not at all: half a body would look worse than a plain one.
    void ReadBody(const json& body, MonsterRecord& record) {
        // The total runs on over all files, so only its growth says something about this body.
        // Coming in with 3 problems and none ignored, an unknown key makes that 4 and 1, and
        // Faults is 3 as before; a bad stride makes Faults 4.
        const int before = Faults();
        MonsterRecord read;
        if (!body.is_object()) {
            Problem("body", "expected an object with \"parts\"", {});
        } else {
            OnlyKeys(body, "body", {"stride", "hovers", "seeThrough", "opacity", "parts"});
            // Stride, flags and opacity are optional and keep the record's defaults when absent;
            // present but wrong, they cost the whole body.
            if (const auto found = body.find("stride"); found != body.end()) {
                if (auto stride = Float(*found, "body.stride", 0.1f, 10)) read.strideLength = *stride;
            }
            for (const auto& [key, flag] : {std::pair{"hovers", &read.hovers}, std::pair{"seeThrough", &read.seeThrough}}) {
                const auto found = body.find(key);
                if (found == body.end()) continue;
                if (found->is_boolean()) {
                    *flag = found->get<bool>();
                } else {
                    Problem(std::string("body.") + key, "expected true or false", {});
                }
            }
            if (const auto found = body.find("opacity"); found != body.end()) {
                if (auto opacity = Float(*found, "body.opacity", 0, 1)) read.opacity = *opacity;
            }
            const auto parts = body.find("parts");
            if (parts == body.end() || !parts->is_array() || parts->empty() || parts->size() > MaxParts) {
                Problem("body.parts", "expected a list of 1 to " + std::to_string(MaxParts) + " parts", {});
            } else {
                // Goes on after a faulty part, so that one run reports the faults of them all. The
                // list's order counts, as a part can name only an earlier one as its parent.
                for (size_t i = 0; i < parts->size(); ++i) ReadPart((*parts)[i], "body.parts[" + std::to_string(i) + "]", read.parts);
            }
        }
        // This adds one problem of its own: two bad values in a body make three lines.
        if (Faults() != before) {
            Problem("body", "not used", "it stands as a plain figure");
            return;
        }
        record.parts = std::move(read.parts);
        record.strideLength = read.strideLength;
        record.hovers = read.hovers;
        record.seeThrough = read.seeThrough;
        record.opacity = read.opacity;
    }

    void ReadPart(const json& part, const std::string& at, std::vector<BodyPart>& parts) {
        if (!part.is_object()) {
            Problem(at, "expected an object", {});
            return;
        }
        OnlyKeys(part, at, {"name", "mesh", "parent", "joint", "size", "euler", "shade", "colour", "swing", "phase"});
        BodyPart read;
        const auto field = [&](const char* key) -> const json* {
            const auto found = part.find(key);
            return found == part.end() ? nullptr : &*found;
        };
        // Searches just the parts read so far, and the current one is not yet among them. A part
        // can therefore not be its own parent, and no chain of parents can loop.
        const auto named = [&](std::string_view name) {
            return std::find_if(parts.begin(), parts.end(), [&](const BodyPart& p) { return p.name == name; });
        };

        const json* name = field("name");
        std::optional<std::string> partName = name ? Name(*name, at + ".name") : std::nullopt;
        if (!name) Problem(at + ".name", "missing", {});
        if (partName && named(*partName) != parts.end()) {
            Problem(at + ".name", Quoted(*partName) + " is named twice", {});
            partName.reset();
        }
        const json* mesh = field("mesh");
        const auto shapes = ProceduralMesh::Names();
        const auto shape = mesh && mesh->is_string() ? std::find(shapes.begin(), shapes.end(), mesh->get<std::string>()) : shapes.end();
        if (shape == shapes.end()) Problem(at + ".mesh", "expected one of the renderer's shapes (\"limb\", \"sphere\", \"cone\"...)", {});
        else read.mesh = *shape;
        if (const json* parent = field("parent")) {
            const auto parentName = Name(*parent, at + ".parent");
            const auto found = parentName ? named(*parentName) : parts.end();
            if (parentName && found == parts.end()) Problem(at + ".parent", "no earlier part is named " + Quoted(*parentName), {});
            // Taken from the earlier part, whose name is kept in the catalog, and not from
            // parentName, which ends with this block.
            if (found != parts.end()) read.parent = found->name;
        }
        const json* joint = field("joint");
        const json* size = field("size");
        if (!joint) Problem(at + ".joint", "missing", {});
        if (!size) Problem(at + ".size", "missing", {});
        // The zero vector only fills the gap until the end of the body: the failed read has logged
        // a fault, so ReadBody throws the part away.
        if (joint) read.joint = Vector(*joint, at + ".joint", -MaxReach, MaxReach).value_or(Vector3{});
        if (size) read.size = Vector(*size, at + ".size", 0.001f, MaxReach).value_or(Vector3{});
        if (const json* euler = field("euler")) read.euler = Vector(*euler, at + ".euler", -360, 360).value_or(Vector3{});
        const json* shade = field("shade");
        const json* colour = field("colour");
        if (shade && colour) Problem(at, "\"shade\" paints with the monster's colour, \"colour\" with its own: not both", {});
        // Were both given, colour would overwrite this paint, but the fault just logged keeps the
        // body from being used.
        if (shade) read.paint = Skin(Float(*shade, at + ".shade", 0, 4).value_or(1));
        if (colour) {
            const Color own = Colour(*colour, at + ".colour").value_or(Color{});
            read.paint = Own(own.r, own.g, own.b);
        }
        if (const json* swing = field("swing")) {
            static constexpr std::pair<std::string_view, BodySwing> swings[] = {
                {"none", BodySwing::None}, {"leg", BodySwing::Leg}, {"arm", BodySwing::Arm}, {"tail", BodySwing::Tail}};
            // A swing that is no string matches no entry and is reported like an unknown word;
            // without the type test get would throw.
            const auto found = std::find_if(std::begin(swings), std::end(swings),
                                            [&](const auto& s) { return swing->is_string() && s.first == swing->get<std::string>(); });
            if (found == std::end(swings)) Problem(at + ".swing", "expected \"none\", \"leg\", \"arm\" or \"tail\"", {});
            else read.swing = found->second;
        }
        if (const json* phase = field("phase")) read.phase = Float(*phase, at + ".phase", -4, 4).value_or(1);
        // A deque does not move its strings when it grows at the end, so the name can point at
        // this one. In a vector, growth would move short texts and leave earlier names pointing at
        // freed memory.
        if (partName) read.name = names.emplace_back(std::move(*partName));
        // Added even when faulty: a later child of this part then finds its name, and the log is
        // not filled with follow-on problems.
        parts.push_back(read);
    }

    std::string file;
    std::deque<std::string>& names;
    int& problems;
    int ignored = 0;
};

} // namespace

std::string MonsterFile::Quoted(std::string_view text) {
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string(...).
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

void MonsterFile::Problem(std::string_view file, std::string_view key, std::string_view what, std::string_view fallback,
                          int& problems) {
    ++problems;
    // An empty key or fallback is left out along with its punctuation. A full line reads:
    // monsters: Witch.json: "speeds.Hard": missing; Daruro's row is used.
    std::string line = "monsters: " + std::string(file) + ": ";
    if (!key.empty()) line += Quoted(key) + ": ";
    line.append(what);
    if (!fallback.empty()) line += "; " + std::string(fallback);
    Log::Warning(line);
}

MonsterRecord MonsterFile::Plain(std::string file, Enemy enemy) {
    // Body, colour, voice and clips come from the struct's own defaults; the speeds cannot, as
    // they are looked up in GameConfig. Without parts the record already stands for a plain
    // figure, and the Witch gets the object name Enemy_Witch.
    MonsterRecord record;
    record.file = std::move(file);
    record.enemy = enemy;
    record.objectName = "Enemy_" + std::string(ToString(enemy));
    record.speeds = DaruroSpeeds();
    return record;
}

std::optional<MonsterRecord> MonsterFile::Read(const nlohmann::json& root, std::string file, std::optional<Enemy> fromFileName,
                                               std::deque<std::string>& names, int& problems) {
    // A fresh reader for each file, so its count of ignored keys does not carry over.
    return MonsterFileReader(std::move(file), names, problems).Read(root, fromFileName);
}

} // namespace ng
