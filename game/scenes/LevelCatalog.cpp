#include "game/scenes/LevelCatalog.h"

#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "game/core/MyScenes.h"
#include "game/scenes/LevelLimits.h"
#include "game/scenes/LevelSceneBuilder.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace ng {

namespace {
std::map<std::string, std::shared_ptr<const LoadedLevel>, std::less<>>& Levels() {
    static std::map<std::string, std::shared_ptr<const LoadedLevel>, std::less<>> levels;
    return levels;
}

// One line per refusal: the folder is read again wherever a new scene manager needs the
// levels, and what was wrong with a file has been told at the first reading.
void LeaveOut(const std::string& what) {
    static std::set<std::string, std::less<>> told;
    if (told.insert(what).second) Log::Error("level left out: " + what);
}

// The name a newcomer may not take: a screen's, or one that another file or a scene of
// the game holds in this scene manager already. The first one stays.
std::optional<std::string> NameTaken(const SceneManager& scenes, const LevelFile& file) {
    const std::string quoted = "\"" + file.name + "\"";
    if (std::find(std::begin(MyScenes::SCREENS), std::end(MyScenes::SCREENS), file.name) != std::end(MyScenes::SCREENS))
        return "the name " + quoted + " is a screen's";
    if (!scenes.HasScene(file.name)) return std::nullopt;
    const auto it = Levels().find(file.name);
    if (it == Levels().end()) return "the name " + quoted + " is taken by a scene of the game";
    if (it->second->file.path == file.path) return std::nullopt; // the same file read again
    return "the name " + quoted + " is taken by " + it->second->file.path.string();
}

// A level is at home in the file named after it (mansion.level for the Mansion).
bool AtHome(const LevelFile& level) {
    const std::string stem = level.path.stem().string();
    return std::equal(stem.begin(), stem.end(), level.name.begin(), level.name.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

bool Admit(SceneManager& scenes, LevelParseResult parsed) {
    if (!parsed.level) {
        LeaveOut(parsed.error.Describe());
        return false;
    }
    if (const auto taken = NameTaken(scenes, *parsed.level)) {
        LeaveOut(LevelParseError{parsed.level->path.string(), parsed.level->nameLine, 1, *taken}.Describe());
        return false;
    }
    std::shared_ptr<const LoadedLevel> level = LoadedLevel::From(std::move(*parsed.level));
    const std::string name = level->file.name;
    Levels()[name] = level;
    scenes.RegisterScene(name, [level](Scene& scene) { LevelSceneBuilder::Build(scene, *level); });
    return true;
}

} // namespace

bool LevelCatalog::Register(SceneManager& scenes, const std::filesystem::path& file) { return Admit(scenes, LevelParser::Load(file)); }

std::vector<std::string> LevelCatalog::RegisterAll(SceneManager& scenes, const std::filesystem::path& folder) {
    const std::filesystem::path from = folder.empty() ? ContentFolder::Get() / "levels" : folder;
    const ContentListing listing = ContentFolder::List(from, ".level");
    for (const auto& [path, why] : listing.skipped) {
        LeaveOut(path.string() + ": not a regular file (" + why + "); only regular files are read");
    }
    if (!listing.error.empty()) Log::Error("cannot list the levels in " + from.string() + ": " + listing.error);
    const std::vector<std::filesystem::path>& files = listing.files;
    std::vector<LevelParseResult> read;
    for (size_t i = 0; i < files.size(); ++i) {
        if (i < static_cast<size_t>(LevelLimits::MaxLevelFiles)) {
            read.push_back(LevelParser::Load(files[i]));
        } else {
            LeaveOut(files[i].string() + ": past the " + std::to_string(LevelLimits::MaxLevelFiles) + "th level file of " +
                     from.string() + "; the limit is " + std::to_string(LevelLimits::MaxLevelFiles));
        }
    }
    // Two files with one name: the one named after the level keeps it (so a newcomer never
    // takes a shipped level's place), else the first by file name.
    std::stable_partition(read.begin(), read.end(), [](const LevelParseResult& r) { return r.level && AtHome(*r.level); });
    for (LevelParseResult& level : read) Admit(scenes, std::move(level));
    std::vector<std::string> names;
    for (const auto& [name, level] : Levels()) names.push_back(name);
    return names;
}

std::shared_ptr<const LoadedLevel> LevelCatalog::Find(std::string_view name) {
    const auto it = Levels().find(name);
    return it == Levels().end() ? nullptr : it->second;
}

} // namespace ng
