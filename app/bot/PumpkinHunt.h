#pragma once
// The bot's eye for the running pumpkin on Halloween nights. A player who has seen the
// pumpkin sit down somewhere he can walk to, away from the monster, goes for it before
// any bag: each catch raises the coins of the run. One waiting in view not far off he
// walks up to, which sends it running on towards where it will sit. Outside Halloween
// there is no pumpkin (it switches itself off) and the hunt never offers one.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshPath.h"

#include <functional>

namespace ng {

class GameObject;
class NavMesh;
class RunningPumpkinFSM;
class Scene;

class PumpkinHunt {
public:
    explicit PumpkinHunt(const NavMesh& mesh) : navMesh(mesh) {}

    void Begin(Scene& scene);
    static constexpr float HerdWithin = 12; // metres: a waiting pumpkin this near is worth the walk

    // The pumpkin to go for from `here`, or nullptr: sitting where it has been seen
    // sitting (`sees` is the bot's sight), or waiting in view within HerdWithin; with a
    // way there on the mesh, and `keepAway` metres or more from `monster` (nullptr while
    // it sleeps).
    GameObject* Worth(Vector3 here, const std::function<bool(const GameObject&)>& sees, const GameObject* monster, float keepAway);

private:
    const NavMesh& navMesh;
    NavMeshPath route; // reused by every check of the way
    Handle<RunningPumpkinFSM> pumpkin;
    bool seenSitting = false; // seen where it sits now
    bool reachable = false;   // of where it sits now, worked out once

    bool Reachable(Vector3 from, Vector3 to);
};

} // namespace ng
