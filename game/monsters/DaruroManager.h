#pragma once
// The brain of the monsters that walk between patrol nodes (Daruro, and the custom
// monster): patrol to random nodes, chase the player while it sees him, search the spot
// where he was last seen, and attack when close enough. One speed for all of it: the
// one the patrol gives the agent.

#include "engine/core/Handle.h"
#include "game/monsters/EnemyParent.h"

#include <cstdint>
#include <vector>

namespace ng {

class DaruroManager : public EnemyParent {
public:
    enum class State : int32_t {
        Inactive = 0,
        Patrolling = 1,
        Chasing = 2,
        Attack = 3,
        Empty = 4, // never entered; the number stays taken
        CheckLastKnownLocation = 5,
    };

    static constexpr float CatchDistanceSquared = 2.0f;
    static constexpr float CloseUpFieldOfView = 40.0f;

    State state = State::Inactive;
    std::vector<GameObject*> nodes;
    Handle<GameObject> ch; // the visible player character ("player"), which can die
    double nextCharacterLookup = 0; // game time of the next search for it

    // A new patrol target: any node, the current one included.
    void FindNewTarget();
    void UpdateFieldOfView(float f);

    void Revive() override;
    void PlayerWin() override;

    void Start() override;
    void Update() override;

protected:
    void SetInitialState() override { state = State::Patrolling; }
    Routine MainLoop() override;
    Routine FollowMonsterFace() override;

private:
    // What ends a walking leg (patrol or search), checked ten times a second: a door
    // report or the target reached sends it on patrol, the player in sight into a chase.
    enum class LegEnd { None, Door, Seen, Reached };
    static constexpr float LegCheckSeconds = 0.1f;
    LegEnd CheckLeg();

    Routine Patrol();
    Routine Chase();
    Routine CheckLastKnownLocation();
    Routine Attack();
    void SetCharacterDead(bool dead);
    bool ConsumeDoor();

    RoutineHandle attackRoutine;
};

} // namespace ng
