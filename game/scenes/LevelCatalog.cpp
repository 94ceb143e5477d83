#include "game/scenes/LevelCatalog.h"

#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "game/scenes/LevelSceneBuilder.h"

#include <algorithm>
#include <map>

namespace ng {

namespace {
std::map<std::string, std::shared_ptr<const LoadedLevel>, std::less<>>& Levels() {
    static std::map<std::string, std::shared_ptr<const LoadedLevel>, std::less<>> levels;
    return levels;
}
} // namespace

bool LevelCatalog::Register(SceneManager& scenes, const std::filesystem::path& file) {
    LevelParseResult parsed = LevelParser::Load(file);
    if (!parsed.level) {
        Log::Error("level not loaded: " + parsed.error.Describe());
        return false;
    }
    std::shared_ptr<const LoadedLevel> level = LoadedLevel::From(std::move(*parsed.level));
    const std::string name = level->file.name;
    Levels()[name] = level;
    scenes.RegisterScene(name, [level](Scene& scene) { LevelSceneBuilder::Build(scene, *level); });
    return true;
}

std::vector<std::string> LevelCatalog::RegisterAll(SceneManager& scenes, const std::filesystem::path& folder) {
    const std::filesystem::path from = folder.empty() ? ContentFolder::Get() / "levels" : folder;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
        if (entry.path().extension() == ".level") files.push_back(entry.path());
    }
    if (error) Log::Error("cannot list the levels in " + from.string() + ": " + error.message());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) Register(scenes, file);
    std::vector<std::string> names;
    for (const auto& [name, level] : Levels()) names.push_back(name);
    return names;
}

std::shared_ptr<const LoadedLevel> LevelCatalog::Find(std::string_view name) {
    const auto it = Levels().find(name);
    return it == Levels().end() ? nullptr : it->second;
}

} // namespace ng
