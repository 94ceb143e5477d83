#pragma once
// A level checked whole: read within the limits of LevelLimits.h, turned into geometry,
// its navigation mesh built and the rules' needs checked (LevelValidator). What
// `nightglass-sim --validate` runs, and what a fuzz target can feed any bytes to.

#include "engine/navigation/NavMeshBuildResult.h"
#include "game/scenes/LevelValidator.h"
#include "game/scenes/LoadedLevel.h"

#include <string>
#include <string_view>

namespace ng {

class NavMesh;

struct LevelCheck {
    bool read = false;
    LevelParseError refusal; // why the file was refused, when it did not read
    NavMeshBuildResult navMesh;
    LevelReport report;

    bool Sound() const { return read && navMesh.ok && report.Valid(); }
};

// Builds the level's mesh into `navMesh` (left there for the caller) and checks the level on it.
LevelCheck CheckLevel(const LoadedLevel& level, NavMesh& navMesh);

// Reads a level from memory and checks it on an engine and a navigation mesh of its own,
// gone when it returns: no content folder, no catalog, no running game, no state kept.
LevelCheck CheckLevelText(std::string_view text, std::string fileName);

} // namespace ng
