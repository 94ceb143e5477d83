#pragma once
// Builds a level scene from its file: the static geometry with its collider, the
// navigation mesh, the floor service, the player rig at its start, and every marker,
// door, piece of furniture, portal and monster, tagged as the rules expect.

#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshBuildResult.h"
#include "game/scenes/LoadedLevel.h"

namespace ng {

struct LevelBuildStats {
    NavMeshBuildResult navMesh;
    int objects = 0;
};

class LevelSceneBuilder {
public:
    static LevelBuildStats Build(Scene& scene, const LoadedLevel& level);
    // Stats of the last level built in this process (the simulator reports them).
    static const LevelBuildStats& LastBuild();
};

} // namespace ng
