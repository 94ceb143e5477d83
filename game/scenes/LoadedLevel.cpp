/*
 * Derives a level's geometry, then its navigation input, and shares them with the file as one
 * read-only object.
 */
#include "game/scenes/LoadedLevel.h"

#include "game/scenes/LevelNavigation.h"

namespace ng {

std::shared_ptr<const LoadedLevel> LoadedLevel::From(LevelFile file) {
    auto level = std::make_shared<LoadedLevel>();
    level->file = std::move(file);
    // Reads level->file, as the parameter has been moved from.
    level->geometry = LevelGeometry::Build(level->file);
    level->navigation = LevelNavigationGeometry(level->file, level->geometry);
    return level;
}

} // namespace ng
