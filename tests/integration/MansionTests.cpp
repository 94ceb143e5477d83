// The Mansion built from its level file, with every engine service a run uses.

#include "app/common/GameServices.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/ui/Button.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/EnemyParent.h"
#include "game/player/Door.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/LevelCatalog.h"
#include "game/world/FloorManager.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ng;

namespace {

constexpr double Frame = 1.0 / 60.0;

class MansionTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    ScriptedInput* input = nullptr;
    std::unique_ptr<GameServices> services;

    void SetUp() override {
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
        services->scenes().LoadSceneNow("Mansion");
    }
    void TearDown() override { services.reset(); }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) services->engine().Step(Frame);
    }
    int CountTagged(std::string_view tag, bool includeInactive = false) {
        int count = 0;
        for (const auto& object : services->engine().ActiveScene().Objects()) {
            if (object->CompareTag(tag) && (includeInactive || object->activeInHierarchy())) ++count;
        }
        return count;
    }
    FirstPersonController& Player() { return *PlayerManager::Instance()->playerHandler(); }
    void PlacePlayer(float column, float row, float height, float yaw) {
        Transform& rig = Player().transform();
        rig.SetPosition({column + 0.5f, height, row + 0.5f});
        rig.SetEulerAngles({0, yaw, 0});
        Run(0.2); // settle on the floor
    }
};

TEST_F(MansionTest, EveryMarkerTheRulesLookForIsInTheScene) {
    EXPECT_EQ(CountTagged("Player"), 1);
    EXPECT_EQ(CountTagged("MainCamera"), 1);
    EXPECT_EQ(CountTagged("Heart"), 1);
    EXPECT_GE(CountTagged("MoneyBag"), 40);
    EXPECT_GE(CountTagged("eyes"), 36);
    EXPECT_GE(CountTagged("Potion"), 30);
    EXPECT_GE(CountTagged("node"), 30);
    EXPECT_GE(CountTagged("StartingPosition"), 6);
    EXPECT_EQ(CountTagged("portal"), 4);
    EXPECT_EQ(CountTagged("Potion0"), 1);
    EXPECT_EQ(CountTagged("Enemy", true), 13) << "every monster of the game waits in the level";
    ASSERT_EQ(CountTagged("Enemy"), 1) << "only the chosen one is switched on";
    EXPECT_EQ(GameObject::FindWithTag("Enemy")->name(), "Enemy_Daruro");
    EXPECT_NE(GameObject::Find("ExitDoor"), nullptr);

    FloorManager* floors = FloorManager::Instance();
    EXPECT_FLOAT_EQ(floors->floor1, 2.5f);
    EXPECT_FLOAT_EQ(floors->floor2, 5.7f);
    EXPECT_EQ(floors->GetFloor({0, -3.2f, 0}), 0) << "the basement counts as the ground floor";
    EXPECT_EQ(floors->GetFloor({0, 2.5f, 0}), 1);
    EXPECT_EQ(floors->GetFloor({0, 5.7f, 0}), 2);
    EXPECT_GT(services->navMesh().PolygonCount(), 0);
}

TEST_F(MansionTest, ThePlayerClimbsTheStairsToTheFirstFloor) {
    PlacePlayer(38, 9, 0, 180); // at the foot of the ground floor stairs, facing north (towards -Z)
    input->SetLeftStick({0, 1});
    Run(6);
    const Vector3 at = Player().transform().Position();
    EXPECT_NEAR(at.y, 3.2f, 0.1f) << "at " << at.x << "," << at.y << "," << at.z;
    EXPECT_EQ(FloorManager::Instance()->GetFloor(at), 1);
}

// Light goes through no floor: each lamp lights its own storey. The player's eyes look into
// their own storey, and into the next one only near a staircase.
TEST_F(MansionTest, LampsKeepToTheirStoreyAndTheEyesToThePlayers) {
    HeadlessRenderer backend;
    RenderSystem rendering(services->engine(), backend);
    PlacePlayer(20, 12, 0, 90); // the ground floor's hall, far from any staircase
    int heldLamps = 0;
    for (const LightView& light : rendering.Gather().lights) {
        if (light.volume.high.y > 1e20f) continue; // a light of no room (the monster's eyes)
        ++heldLamps;
        EXPECT_LT(light.volume.high.y - light.volume.low.y, 3.2f) << "a lamp at height " << light.position.y;
        EXPECT_GT(light.position.y, light.volume.low.y);
        EXPECT_LT(light.position.y, light.volume.high.y);
    }
    EXPECT_GE(heldLamps, 30);

    const Camera* eyes = GameObject::FindWithTag("MainCamera")->GetComponent<Camera>();
    ASSERT_TRUE(eyes->visibleVolume);
    EXPECT_LE(eyes->visibleVolume->low.y, 0.0f);
    EXPECT_GE(eyes->visibleVolume->high.y, 2.6f);
    EXPECT_LT(eyes->visibleVolume->high.y, 3.2f) << "the first floor is not drawn from the hall";

    PlacePlayer(38, 9, 0, 180); // at the foot of the stairs up
    ASSERT_TRUE(eyes->visibleVolume);
    EXPECT_GT(eyes->visibleVolume->high.y, 3.2f + 2.6f - 0.1f) << "the first floor shows up the stairwell";
    EXPECT_LE(eyes->visibleVolume->low.y, 0.0f);
}

TEST_F(MansionTest, AShutDoorStopsThePlayerAndOpensAsHeWalksUp) {
    Door* door = nullptr;
    for (Door* candidate : FindObjectsOfType<Door>()) {
        if (Vector3::Distance(candidate->transform().Position(), {5.5f, 0, 10.5f}) < 0.1f) door = candidate;
    }
    ASSERT_NE(door, nullptr) << "the door of the north-west room";

    door->SetEnabled(false); // a door that does not open: its leaf and collider hold the doorway
    PlacePlayer(5, 12, 0, 180); // corridor, facing north towards the door
    input->SetLeftStick({0, 1});
    Run(3);
    EXPECT_GT(Player().transform().Position().z, 10.7f) << "held in the corridor";

    door->SetEnabled(true);
    PlacePlayer(5, 12, 0, 180);
    Run(1.2);
    EXPECT_TRUE(door->isOpen()) << "open while the player is at the doorway";
    Run(2);
    EXPECT_LT(Player().transform().Position().z, 9.0f) << "through the doorway into the room";
    EXPECT_FALSE(door->isOpen()) << "and shut again behind him";

    NavMeshPath path;
    ASSERT_TRUE(services->navMesh().CalculatePath({5.5f, 0, 12.5f}, {5.5f, 0, 5.5f}, path));
    EXPECT_EQ(path.status, PathStatus::Complete) << "monsters walk through doorways, open or shut";
}

TEST_F(MansionTest, AMonsterWalksToAPatrolPointTwoFloorsUp) {
    // Daruro's body, walked by hand: its brain is switched off so it picks no way of its own.
    GameObject* monster = services->engine().ActiveScene().FindObjectOfType<EnemyManager>(true)->daruro;
    ASSERT_NE(monster, nullptr);
    monster->GetComponent<EnemyParent>()->SetEnabled(false);
    monster->SetActive(true);
    auto* agent = monster->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->Warp({3.5f, 0, 12.5f}));
    agent->speed = 3.5f;
    ASSERT_TRUE(agent->SetDestination({20.5f, 6.4f, 12.5f}));
    EXPECT_TRUE(agent->pathPending());
    Run(Frame);
    EXPECT_FALSE(agent->pathPending());
    for (int i = 0; i < 60 * 60 && agent->remainingDistance() >= 0.5f; ++i) services->engine().Step(Frame);
    EXPECT_LT(agent->remainingDistance(), 0.5f);
    EXPECT_EQ(FloorManager::Instance()->GetFloor(monster->transform().Position()), 2);
}

TEST_F(MansionTest, SamplingFindsTheFloorAndNotTheWalls) {
    const NavMesh& mesh = services->navMesh();
    const auto onFloor = mesh.SamplePosition({5.5f, 0.3f, 12.5f}, 1.0f);
    ASSERT_TRUE(onFloor);
    EXPECT_NEAR(onFloor->position.y, 0, 0.2f);
    EXPECT_FALSE(mesh.SamplePosition({20.5f, 1.3f, 30.0f}, 1.0f)) << "outside the house";
    EXPECT_FALSE(mesh.SamplePosition({10.5f, 1.3f, 5.5f}, 0.3f)) << "inside a wall";
}

TEST_F(MansionTest, SightLinesStopAtWalls) {
    PhysicsWorld& physics = PhysicsWorld::Current();
    // From the corridor towards a room through the wall between them.
    const auto hit = physics.Raycast({17.5f, 1.2f, 12.5f}, {0, 0, 1}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 14.0f, 0.05f) << "the wall row 14 starts at z = 14";
}

} // namespace

namespace {

bool Click(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && button->Click();
}

} // namespace

// The HUD as the level wires it: the sprint's video offer pays out through the rewarded
// videos, and the watched video leaves a sprint waiting for the next press.
TEST_F(MansionTest, TheSprintOfferPlaysAVideoThatEarnsTheNextSprint) {
    Run(0.2);
    ASSERT_TRUE(Click("SprintButton"));
    Run(7.5); // the free first sprint, run out
    ASSERT_TRUE(Click("SprintButton"));
    EXPECT_TRUE(Player().IsPaused()) << "the offer pauses the game";
    ASSERT_TRUE(Click("SprintWatchButton"));
    Run(6); // the simulated video plays to the end
    EXPECT_EQ(GameObject::Find("SprintOffer"), nullptr) << "the offer closed";
    EXPECT_FALSE(Player().IsPaused());
    EXPECT_FALSE(Player().IsStateActive("Run"));
    ASSERT_TRUE(Click("SprintButton"));
    EXPECT_TRUE(Player().IsStateActive("Run"));

    // Closing the offer without a video gives nothing and lets the game go on.
    Run(8.5);
    ASSERT_TRUE(Click("SprintButton"));
    ASSERT_TRUE(Click("SprintCloseButton"));
    EXPECT_FALSE(Player().IsPaused());
    EXPECT_FALSE(Player().IsStateActive("Run"));
}

// Every doorway of the Mansion lets the player through, both ways, whatever its kind.
TEST_F(MansionTest, ThePlayerWalksThroughEveryDoorwayBothWays) {
    Random::Seed(11);
    const auto level = LevelCatalog::Find("Mansion");
    ASSERT_NE(level, nullptr);
    int checked = 0;
    for (const DoorPlacement& door : level->geometry.doors) {
        if (door.kind == CellKind::Exit) continue;
        for (const float side : {1.0f, -1.0f}) {
            // Facing across the doorway from 1.8 m before it.
            const Vector3 across = door.spansX ? Vector3{0, 0, side} : Vector3{side, 0, 0};
            const Vector3 start = door.centre - across * 1.8f;
            const float yaw = std::atan2(across.x, across.z) * Mathf::Rad2Deg;
            Transform& rig = Player().transform();
            rig.SetPosition(start + Vector3{0, 0.05f, 0});
            rig.SetEulerAngles({0, yaw, 0});
            Player().look.ResetTo(yaw, 0);
            Run(0.3);
            input->SetLeftStick({0, 1});
            Run(5); // time enough for a slamming door's scare to pass
            input->SetLeftStick({0, 0});
            const float past = Vector3::Dot(Player().transform().Position() - door.centre, across);
            EXPECT_GT(past, 0.8f) << "held at the door at column " << door.column << ", row " << door.row << " of floor "
                                  << door.floor << " (" << (side > 0 ? "+" : "-") << ")";
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}
