// The doors of a level file as the builder places them: a monster door ends a chase, a
// double door swings both leaves away from the player.

#include "FixtureLevel.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageIds.h"
#include "game/monsters/DaruroManager.h"
#include "game/monsters/EnemyManager.h"
#include "game/player/DoorDouble.h"

#include <string>
#include <vector>

using namespace ng;

namespace {

// In doors.level the monster door stands at (2.5, 5.5), leaf along X; the double door at
// (4.5, 3.0), leaves along Z, one metre each.
constexpr Vector3 MonsterDoorCentre{2.5f, 0, 5.5f};
constexpr Vector3 DoubleDoorCentre{4.5f, 0, 3.0f};

class MonsterDoorTest : public test::FixtureLevel {
protected:
    std::vector<std::string> doorReports;
    std::vector<bool> chasing;

    void SetUp() override {
        Load("doors.level", "Doors");
        Messenger::AddObserver(MessageIds::DoorTriggered, [this](std::string_view name) { doorReports.emplace_back(name); });
        Messenger::AddObserver(MessageIds::EnemyChasingChanged, [this](bool on) { chasing.push_back(on); });
    }
};

TEST_F(MonsterDoorTest, AChasingMonsterGivesUpInTheMonsterDoor) {
    auto* manager = scene().FindObjectOfType<EnemyManager>(true);
    ASSERT_NE(manager, nullptr);
    auto* monster = manager->daruro->GetComponent<DaruroManager>();
    int caught = 0;
    Messenger::AddObserver(MessageIds::PlayerCaught, [&] { ++caught; });

    // The player stands just inside the open door, in sight of the monster's start.
    MovePlayer(MonsterDoorCentre + Vector3{0, 0, -0.9f});
    Run(0.8);
    Messenger::Post(MessageIds::ActivateEnemy);
    for (int frame = 0; frame < 600 && chasing.size() < 2; ++frame) Run(Frame);

    ASSERT_EQ(chasing, (std::vector<bool>{true, false})) << "it saw him, came for him and stopped in the doorway";
    EXPECT_EQ(doorReports, std::vector<std::string>{"Enemy_Daruro"});
    EXPECT_EQ(monster->state, DaruroManager::State::Patrolling);
    EXPECT_FALSE(monster->isDoorDetected) << "the report is used up by the chase it ended";
    EXPECT_EQ(caught, 0);
}

TEST_F(MonsterDoorTest, ThePlayerWalkingThroughIsNoMonsterReport) {
    MovePlayer(MonsterDoorCentre + Vector3{0, 0, -0.9f});
    Run(0.3);
    MovePlayer(MonsterDoorCentre);
    Run(0.3);
    EXPECT_TRUE(doorReports.empty());
}

TEST_F(MonsterDoorTest, BothLeavesOfADoubleDoorSwingAwayFromThePlayer) {
    auto* door = scene().FindObjectOfType<DoorDouble>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->doorMesh2, nullptr);
    const auto tipX = [](GameObject* leaf) { return leaf->transform().TransformPoint({1, 0, 0}).x; };
    // Shut, the leaves meet in the middle of the doorway.
    EXPECT_NEAR(tipX(door->doorMesh), DoubleDoorCentre.x, 0.05f);
    EXPECT_NEAR(tipX(door->doorMesh2), DoubleDoorCentre.x, 0.05f);

    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        MovePlayer(DoubleDoorCentre + Vector3{side, 0, 0});
        Run(1.0);
        ASSERT_TRUE(door->isOpen());
        EXPECT_NEAR(tipX(door->doorMesh), DoubleDoorCentre.x - side, 0.05f);
        EXPECT_NEAR(tipX(door->doorMesh2), DoubleDoorCentre.x - side, 0.05f);
        MovePlayer(DoubleDoorCentre + Vector3{side * 3, 0, 0});
        Run(2.0);
        EXPECT_FALSE(door->isOpen());
        EXPECT_NEAR(tipX(door->doorMesh2), DoubleDoorCentre.x, 0.05f) << "closed again";
    }
}

} // namespace
