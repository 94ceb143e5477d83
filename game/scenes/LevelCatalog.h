#pragma once
// The playable levels: every file in content/levels, read once at start-up and registered
// with the scene manager under its name. A file with a mistake, past a limit of
// LevelLimits.h, that is no regular file or whose name a screen or an earlier level holds
// is reported in one line (file, line, column) and left out; the rest of the game keeps
// running.

#include "engine/scene/SceneManager.h"
#include "game/scenes/LoadedLevel.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ng {

class LevelCatalog {
public:
    // Reads every *.level file of the folder (content/levels by default) and registers its scene.
    static std::vector<std::string> RegisterAll(SceneManager& scenes, const std::filesystem::path& folder = {});
    // Registers one file; false (logged) when it does not read or its name is taken.
    static bool Register(SceneManager& scenes, const std::filesystem::path& file);
    // The level registered under a scene name, or nothing.
    static std::shared_ptr<const LoadedLevel> Find(std::string_view name);
};

} // namespace ng
