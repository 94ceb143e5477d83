#pragma once
// The brain of the dog. It walks between patrol nodes, chases and searches as Daruro does,
// but it runs when it chases, catches from farther away, sniffs out where the player is
// when a while has passed without anything happening, and goes to eat the meat a player
// throws near it, which keeps it busy for a few seconds.

#include "game/core/Enums.h"
#include "game/monsters/EnemyParent.h"

#include <cstdint>
#include <vector>

namespace ng {

class DogManager : public EnemyParent {
public:
    enum class State : int32_t {
        Inactive = 0,
        Patrolling = 1,
        Chasing = 2,
        Attack = 3,
        Empty = 4, // never entered; the number stays taken
        CheckLastKnownLocation = 5,
        Eating = 6,
    };

    static constexpr float CatchDistanceSquared = 4.0f;
    static constexpr float CloseUpFieldOfView = 35.0f;

    // Seconds the dog goes without a sighting, a door or a meal before it sniffs out where
    // the player is.
    static float MaxPatrolTimeFor(Difficulty difficulty);

    State state = State::Inactive;
    std::vector<GameObject*> nodes;
    bool meatFound = false;       // meat reached it; the state machine takes it
    float maxPatrolTime = 999;    // seconds
    double patrolTime = 0;        // game time the sniffing clock last started again
    bool checkPlayerLocation = false; // the clock ran out; the next patrol leg takes it

    // Sends the dog to a piece of meat it has noticed (the meat's trigger calls it).
    void GoForTheMeatPiece(const Transform& meatT);
    // A new patrol target: any node, the current one included.
    void FindNewTarget();

    void Revive() override;
    void PlayerWin() override;

    void Start() override;
    void Update() override;

protected:
    void SetInitialState() override { state = State::Patrolling; }
    Routine MainLoop() override;

private:
    // What ends a walking leg (patrol or search), checked ten times a second in the order
    // the dog takes them; only a patrol leg listens to the sniffing clock.
    enum class LegEnd { None, Meat, Door, Seen, Reached, Sniffed };
    static constexpr float LegCheckSeconds = 0.1f;
    LegEnd CheckLeg(bool patrolling);
    bool ConsumeMeat();
    void RestartSniffingClock();

    Routine Patrol();
    Routine Chase();
    Routine CheckLastKnownLocation();
    Routine Eat();
    Routine Attack();
};

} // namespace ng
