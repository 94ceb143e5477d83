#pragma once
// A walker on the navigation mesh that is no monster brain (rats, scripted walkers): it
// follows a target, re-aimed twice a second, or patrols random nodes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <vector>

namespace ng {

class NavMeshAgent;

class NavAgent : public Component {
public:
    static constexpr float FollowSeconds = 0.5f; // how often the destination is set to the target
    static constexpr float CheckSeconds = 0.5f;  // how often a patrol wait looks again
    // Draws in a row that give no walkable leg before the patrol gives up and stands still.
    static constexpr int PatrolDrawLimit = 5;

    Handle<GameObject> target;       // what the agent walks to; none when a plain position was given
    NavMeshAgent* agent = nullptr;   // the object's own, taken at start
    float targetReachedDistance = 0; // the agent's stopping distance plus 0.1, set at start
    std::vector<GameObject*> _nodes; // patrol nodes; all objects tagged "node" when left empty
    RoutineHandle patrolRoutine;

    void Patrol();
    void SetPlayerAsTarget();
    void SetTargetT(Transform& to);
    void SetTargetGO(GameObject* to);
    // Walks to a point: the target is cleared, so the follower leaves the destination alone.
    void SetTargetV3(Vector3 position);
    // A random node becomes the target and the destination; false when there is no node
    // or the agent cannot head for the one drawn.
    bool FindNewTarget();
    Routine WaitForPathComputed();
    Routine WaitForTargetReached();

    void Awake() override;
    void Start() override;

private:
    Routine FollowTarget();
    Routine PatrolNodes();
};

} // namespace ng
