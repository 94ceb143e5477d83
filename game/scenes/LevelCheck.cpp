/*
 * Takes a level through steps that each need the one before: parse, geometry, navigation mesh,
 * rules. When one fails, the results of the later ones keep their defaults.
 */
#include "game/scenes/LevelCheck.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "game/scenes/LevelNavigation.h"

namespace ng {

LevelCheck CheckLevel(const LoadedLevel& level, NavMesh& navMesh) {
    LevelCheck check;
    check.read = true;
    check.navMesh = navMesh.Build(level.navigation, LevelNavMeshSettings());
    // The rules are checked on the mesh, so without one there is nothing to check against.
    if (check.navMesh.ok) check.report = LevelValidator::Check(level.file, level.geometry, navMesh);
    return check;
}

LevelCheck CheckLevelText(std::string_view text, std::string fileName) {
    LevelParseResult parsed = LevelParser::Parse(text, std::move(fileName));
    if (!parsed.level) {
        LevelCheck refused;
        refused.refusal = std::move(parsed.error);
        return refused;
    }
    const std::shared_ptr<const LoadedLevel> level = LoadedLevel::From(std::move(*parsed.level));
    // Declared before the mesh that is built on it, so it is destroyed after it.
    Engine engine;
    NavMesh navMesh(engine);
    return CheckLevel(*level, navMesh);
}

} // namespace ng
