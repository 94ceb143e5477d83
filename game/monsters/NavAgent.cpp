/*
 * Steers a navigation agent towards a target object, a fixed point or random patrol nodes. One
 * routine, begun at start, keeps sending the agent to wherever the current target stands;
 * patrolling is a second routine that picks a node as target, waits for the path and the arrival,
 * then picks again. Both share `target`, so changing it redirects the walk.
 */
#include "game/monsters/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/monsters/PatrolNodes.h"
#include "game/player/PlayerManager.h"

namespace ng {

void NavAgent::Awake() {
    if (_nodes.empty()) _nodes = GameObject::FindGameObjectsWithTag("node");
}

void NavAgent::Start() {
    agent = gameObject().GetComponent<NavMeshAgent>();
    if (!agent) {
        Log::Warning(gameObject().name() + ": a walker without a navigation agent stands still");
        return;
    }
    // The margin lets arrival register: an agent halting 0.5 away would never get below 0.5, but
    // does get below 0.6.
    targetReachedDistance = agent->stoppingDistance + 0.1f;
    StartRoutine(FollowTarget());
}

void NavAgent::Patrol() {
    // Two patrols at once would keep overwriting each other's target.
    if (patrolRoutine.IsValid()) StopRoutine(patrolRoutine);
    patrolRoutine = StartRoutine(PatrolNodes());
}

void NavAgent::SetPlayerAsTarget() {
    if (patrolRoutine.IsValid()) StopRoutine(patrolRoutine);
    patrolRoutine = {};
    PlayerManager* players = PlayerManager::Instance();
    // Without a player the target is empty and FollowTarget sends nothing.
    target = Handle<GameObject>(players ? players->Player() : nullptr);
}

void NavAgent::SetTargetT(Transform& to) { target = Handle<GameObject>(&to.Owner()); }

void NavAgent::SetTargetGO(GameObject* to) { target = Handle<GameObject>(to); }

void NavAgent::SetTargetV3(Vector3 position) {
    // Otherwise FollowTarget would soon replace this position with the old target's.
    target.Reset();
    if (agent) agent->SetDestination(position);
}

bool NavAgent::FindNewTarget() {
    GameObject* node = agent ? PatrolNodes::Random(_nodes) : nullptr;
    if (!node) return false;
    target = Handle<GameObject>(node);
    return agent->SetDestination(node->transform().Position());
}

Routine NavAgent::WaitForPathComputed() {
    // Gives the agent a frame to take up the new destination before it is asked about it.
    co_await NextFrame();
    while (agent && agent->pathPending()) co_await WaitForSeconds(CheckSeconds);
}

Routine NavAgent::WaitForTargetReached() {
    co_await NextFrame();
    while (agent && agent->remainingDistance() >= targetReachedDistance) co_await WaitForSeconds(CheckSeconds);
}

Routine NavAgent::FollowTarget() {
    while (true) {
        if (target && agent) agent->SetDestination(target->transform().Position());
        co_await WaitForSeconds(FollowSeconds);
    }
}

Routine NavAgent::PatrolNodes() {
    int misses = 0;
    while (true) {
        bool walkable = FindNewTarget();
        if (walkable) {
            co_await WaitForPathComputed();
            walkable = agent && agent->pathStatus() != PathStatus::Invalid;
        }
        if (!walkable) {
            // No node, or only nodes off the mesh or cut off: stop drawing instead of
            // spinning through them every frame.
            if (++misses >= PatrolDrawLimit) {
                Log::Warning(gameObject().name() + ": no patrol node can be walked to; it stands still");
                // Stops FollowTarget from sending the agent to the last failed node again.
                target.Reset();
                patrolRoutine = {};
                co_return;
            }
            co_await NextFrame();
            continue;
        }
        // Only misses in a row count towards the limit.
        misses = 0;
        co_await WaitForTargetReached();
    }
}

} // namespace ng
