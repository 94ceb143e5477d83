#pragma once
// A bare room for monster tests: a floor, the player rig with a camera, and monsters
// built by the game's own prefabs, with the messages the monster posts counted.

#include "app/common/GameServices.h"
#include "engine/core/Math.h"
#include "game/monsters/DaruroManager.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ng::test {

class MonsterScene : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    GameObject* rig = nullptr;
    Camera* playerView = nullptr;

    int caught = 0;
    int inputDisabled = 0;
    int inputEnabled = 0;
    std::vector<bool> chasing; // every EnemyChasingChanged, in order

    void SetUp() override;
    void TearDown() override;

    Scene& scene() { return services->engine().ActiveScene(); }
    void Run(double seconds, double step = Frame);
    // The rig on a floor around the origin, facing +Z.
    void BuildRoom(Vector3 playerFeet);
    GameObject* Wall(Vector3 centre, Vector3 size);
    // A Daruro body with its brain, switched on, facing +Z from `feet`.
    DaruroManager* Daruro(Vector3 feet);
    void MovePlayer(Vector3 feet);
    // Feet at which the player's heart is `distance` from the eyes of a monster standing at
    // the origin, straight ahead along +Z.
    static Vector3 FeetAtEyeDistance(float distance);
};

} // namespace ng::test
