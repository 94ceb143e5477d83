/*
 * Puts a single door, a double door and a scare door into throwaway levels and calls their trigger
 * handlers directly with the player's body, so nobody has to walk. The tests load a scene, enter
 * the door, step time and compare the leaf's local yaw with the expected swing. The player helpers
 * go through PlayerManager and so need a loaded level. The scare door's tests share a fixture
 * whose subclass decides whether the monster is near; as that door ignores many entries, they
 * repeat entries until it moves or count moves over a long series.
 */
#include "TestLevel.h"

#include "engine/physics/CharacterController.h"
#include "game/player/DoorDouble.h"
#include "game/player/PlayerManager.h"
#include "game/player/ShuttingDoor.h"
#include "game/prefabs/DoorPrefabs.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

Collider& PlayerBody() { return *PlayerManager::Instance()->Player()->GetComponent<CharacterController>(); }

void PutPlayerAt(float z) { PlayerManager::Instance()->Player()->transform().SetPosition({0, 0, z}); }

// DeltaAngle folds the angle into -180 to 180, so a leaf stored at 270 degrees reads as -90.
float LocalYaw(GameObject* leaf) { return Mathf::DeltaAngle(0, leaf->transform().LocalEulerAngles().y); }

TEST(Doors, ALeafSwingsAwayFromThePlayer) {
    struct Case {
        float playerZ;
        float swing;
    };
    for (const Case c : {Case{-1.5f, -90}, Case{1.5f, 90}}) {
        SCOPED_TRACE(c.playerZ);
        test::TestLevel level;
        Door* door = nullptr;
        level.Load("Hall", [&](Scene& scene) {
            door = Prefabs::Door(scene, {{0, 0, 0}, true}, Prefabs::DoorKind::Plain, {})->GetComponent<Door>();
        });
        // The swing depends on the side the player is on, so he is moved before the trigger is
        // entered.
        PutPlayerAt(c.playerZ);
        door->OnTriggerEnter(PlayerBody());
        EXPECT_TRUE(door->isOpen());
        EXPECT_EQ(door->rotation(), c.swing);
        level.Run(0.6);
        EXPECT_NEAR(LocalYaw(door->doorMesh), c.swing, 0.5f);
    }
}

TEST(Doors, ADoubleDoorTurnsItsSecondLeafTheOtherWay) {
    for (const bool reverse : {true, false}) {
        SCOPED_TRACE(reverse);
        test::TestLevel level;
        DoorDouble* door = nullptr;
        level.Load("Hall", [&](Scene& scene) {
            GameObject* root = scene.CreateGameObject("DoubleDoor");
            root->AddComponent<BoxCollider>(Vector3{2, 2.6f, 2.6f})->isTrigger = true;
            GameObject* left = scene.CreateGameObject("Left", root);
            GameObject* right = scene.CreateGameObject("Right", root);
            right->transform().SetLocalEulerAngles({0, 10, 0});
            door = root->AddComponent<DoorDouble>();
            door->doorMesh = left;
            door->doorMesh2 = right;
            door->reverseAngle = reverse;
        });
        EXPECT_NEAR(door->baseRotation2(), 10, 1e-3f);
        PutPlayerAt(-1.5f);
        door->OnTriggerEnter(PlayerBody());
        level.Run(0.6);
        EXPECT_NEAR(LocalYaw(door->doorMesh), -90, 0.5f);
        // The second leaf rests at 10 degrees. While the first goes to -90, the reversed one gains
        // 90 and ends at 100; unreversed it loses 90 and ends at -80.
        EXPECT_NEAR(LocalYaw(door->doorMesh2), reverse ? 100 : -80, 0.5f);
        door->OnTriggerExit(PlayerBody());
        level.Run(1.6);
        EXPECT_NEAR(LocalYaw(door->doorMesh2), 10, 0.5f);
    }
}

// The monster's whereabouts, as the test decides them.
class TestShuttingDoor : public ShuttingDoor {
public:
    bool enemyHere = false;

protected:
    bool IsEnemyOnPlayerFloor() const override { return enemyHere; }
};

class ShuttingDoorTest : public ::testing::Test {
protected:
    test::TestLevel level;
    TestShuttingDoor* door = nullptr;

    void SetUp() override {
        level.Load("Hall", [this](Scene& scene) {
            GameObject* root = scene.CreateGameObject("ShuttingDoor");
            GameObject* leaf = scene.CreateGameObject("DoorMesh", root);
            door = root->AddComponent<TestShuttingDoor>();
            door->doorMesh = leaf;
        });
    }
    // How many of `entries` walks into the door set it moving.
    int Moves(int entries) {
        int moved = 0;
        for (int i = 0; i < entries; ++i) {
            door->OnTriggerEnter(PlayerBody());
            if (!door->IsMoving()) continue;
            ++moved;
            // Lets the scare finish, so that the next entry meets a door at rest and is counted on
            // its own.
            level.Run(2.1);
        }
        return moved;
    }
};

TEST_F(ShuttingDoorTest, ItCreaksOpenAndSlamsShut) {
    while (Moves(1) == 0) {
    }
    // Moves() ran the whole scare; replay one and watch it.
    while (!door->IsMoving()) door->OnTriggerEnter(PlayerBody());
    const int slams = level.CountPlayed("fx", "doorSlam");
    // The slam falls between 1.4 and 1.6 s, and the leaf is still wide open just before it.
    level.Run(1.4);
    EXPECT_GT(LocalYaw(door->doorMesh), 60);
    EXPECT_EQ(level.CountPlayed("fx", "doorSlam"), slams);
    level.Run(0.2);
    EXPECT_EQ(level.CountPlayed("fx", "doorSlam"), slams + 1);
    level.Run(0.6);
    EXPECT_NEAR(LocalYaw(door->doorMesh), 0, 0.5f);
    EXPECT_FALSE(door->IsMoving());
}

TEST_F(ShuttingDoorTest, ItMovesOnAboutOneEntryInSevenAndNeverWithTheMonsterNear) {
    // One in seven of 1000 is about 143, with a standard deviation of about 11, so both limits lie
    // well outside chance.
    const int moved = Moves(1000);
    EXPECT_GT(moved, 100);
    EXPECT_LT(moved, 200);

    door->enemyHere = true;
    // At one in seven, 300 entries would give about 43 moves, so zero is no accident.
    EXPECT_EQ(Moves(300), 0);
}

TEST_F(ShuttingDoorTest, ADoorwayThePlayerStandsAtOpensAgainAfterTheSlam) {
    // The slamming door of a level is also a door that opens for the player.
    GameObject& root = door->gameObject();
    auto* passage = root.AddComponent<Door>();
    // Both doors turn the same leaf, so the slam leaves it shut unless the passage opens it again.
    passage->doorMesh = door->doorMesh;
    passage->OnTriggerEnter(PlayerBody());
    level.Run(0.6);
    ASSERT_TRUE(passage->isOpen());
    while (!door->IsMoving()) door->OnTriggerEnter(PlayerBody());
    level.Run(2.1); // creak, slam
    level.Run(0.6);
    EXPECT_NEAR(LocalYaw(door->doorMesh), passage->baseRotation() + passage->rotation(), 0.5f) << "open for him again";
}

TEST_F(ShuttingDoorTest, OnlyThePlayerSetsItOff) {
    GameObject* other = level.scene().CreateGameObject("Crate");
    auto* box = other->AddComponent<BoxCollider>();
    // No time is stepped, so a scare started by one of these entries would still be running at the
    // check.
    for (int i = 0; i < 200; ++i) door->OnTriggerEnter(*box);
    EXPECT_FALSE(door->IsMoving());
}

} // namespace
