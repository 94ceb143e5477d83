#pragma once
// The hunt that Daruro and Charlie share: five states, a chase while the player is in
// sight, a search of the spot where he vanished, the catch when near enough, the pulled
// close-up on the monster's face, and the revive that puts the monster far away. Each
// brain says how it patrols, where a revive puts it, and the few touches of its own
// attack (its `Manner`).

#include "game/monsters/EnemyParent.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ng {

class StalkingBrain : public EnemyParent {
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
    std::vector<GameObject*> nodes; // the patrol points ("node")

    // A new patrol target: any node, the current one included.
    void FindNewTarget();

    void Revive() override;
    void PlayerWin() override;

    void Start() override;

protected:
    // What sets one hunter apart from another in the shared sequences.
    struct Manner {
        std::string_view shout;    // the attack's sound in group "Enemy"
        bool chasesHeart;          // chase and search head for the heart point, not the rig
        bool inactiveAtCatch;      // the state drops to Inactive as the attack begins, not 4 s later
        bool overlayInCloseUp;     // the overlay camera draws the monster over the scene in the close-up
    };
    explicit StalkingBrain(Manner manner) : manner(manner) {}

    void SetInitialState() override { state = State::Patrolling; }
    Routine MainLoop() override;
    Routine FollowMonsterFace() override;

    // One patrol leg; it leaves `state` at what comes next.
    virtual Routine Patrol() = 0;
    // Where a revive puts the monster (far from the player); nothing leaves it in place.
    virtual std::optional<Vector3> RevivePoint() = 0;

    // What ends a walking leg (patrol or search), checked ten times a second: a door
    // report or the target reached sends it on patrol, the player in sight into a chase.
    enum class LegEnd { None, Door, Seen, Reached };
    static constexpr float LegCheckSeconds = 0.1f;
    LegEnd CheckLeg();
    // The patrol between nodes: walk to a random one until something ends the leg.
    Routine WalkToNode();

private:
    Routine Chase();
    Routine CheckLastKnownLocation();
    Routine Attack();
    const Transform* ChaseGoal() const { return manner.chasesHeart ? playerHeart() : playerT(); }

    Manner manner;
    RoutineHandle attackRoutine;
};

} // namespace ng
