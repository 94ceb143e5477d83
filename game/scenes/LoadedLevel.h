#pragma once
// A level read from its file once, with everything derived from the file that does not
// change between loads of its scene: the geometry and the navigation input.

#include "engine/navigation/NavMeshGeometry.h"
#include "game/scenes/LevelGeometry.h"

#include <memory>

namespace ng {

struct LoadedLevel {
    LevelFile file;
    LevelGeometry geometry;
    NavMeshGeometry navigation;

    static std::shared_ptr<const LoadedLevel> From(LevelFile file);
};

} // namespace ng
