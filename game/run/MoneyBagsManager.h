#pragma once
// The bag objective of a level: which of the scene's bags take part in this run (a number
// per floor), how many must be picked up, the counter text, waking the monster at the
// third bag, and when the exit accepts the player. It also holds every monster to one
// speed by difficulty from 3 seconds after the start, whatever the monster's own logic sets.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"
#include "game/core/GameConfig.h"

#include <string>
#include <vector>

namespace ng {

class NavMeshAgent;

class MoneyBagsManager : public CustomSingleton<MoneyBagsManager> {
public:
    static constexpr float SpeedOverrideDelay = 3; // seconds after the start
    static constexpr int WakeAtBag = 3;

    int bagsToCollect = 20; // the scene's value until the level's rules set it
    std::vector<Handle<GameObject>> allenemy;
    bool ACTIVE = false;
    int speed = 0;
    int bagsCollected = 0;
    bool canEscape = false;
    BagsToActivate bagsToActivate{};

    // The forced monster speed for a difficulty.
    static int SpeedFor(Difficulty difficulty);

    void Start() override;
    // After the monsters' own steps, so the forced speed is what the agents move with.
    void LateUpdate() override;

    void CollectBag();
    std::string HowManyBagsLeft() const;

private:
    Routine ActivateSpeedOverride(int forcedSpeed);
    void CollectEnemies();
    void ApplySceneRules(const std::string& sceneName);
    void SpreadBags();
    void PostCounter() const;

    std::vector<Handle<NavMeshAgent>> agents;
};

} // namespace ng
