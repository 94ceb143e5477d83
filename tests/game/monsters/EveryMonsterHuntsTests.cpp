// Every monster the menu offers, switched on by the level's set-up in the Mansion, walks its
// rounds, chases a player it sees, catches him and is back on its rounds after the revive.

#include "app/common/GameServices.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/Enums.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/EnemyParent.h"
#include "game/player/PlayerManager.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// Loads the real Mansion through GameServices, with recorded audio and scripted input, once for
// each enum value, and steps the engine by hand. The chosen enemy must be in GameSession before
// the scene loads, because the level's set-up reads it. Bus observers turn messages into a catch
// count and a chasing flag, which the test bodies wait on while they move the player's transform
// directly, either out of sight or into the monster's way.
constexpr double Frame = 1.0 / 60.0;

// Height is dropped, so only movement across the floor counts as walking.
float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

class EveryMonsterHuntsTest : public ::testing::TestWithParam<Enemy> {
protected:
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    EnemyManager* manager = nullptr;
    // A count and not a flag, so that a second catch after the revive would show.
    int caught = 0;
    bool chasing = false;

    void SetUp() override {
        GameSession::Reset();
        GameSession::enemy = GetParam();
        // Seeded before the services and the level exist, so random choices made while loading
        // repeat from run to run.
        Random::Seed(11);
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
        services->scenes().LoadSceneNow("Mansion");
        manager = services->engine().ActiveScene().FindObjectOfType<EnemyManager>(true);
        ASSERT_NE(manager, nullptr);
        Messenger::AddObserver(MessageIds::PlayerCaught, [this] { ++caught; });
        Messenger::AddObserver(MessageIds::EnemyChasingChanged, [this](bool on) { chasing = on; });
        Run(0.2);
    }
    void TearDown() override {
        services.reset();
        // The observers capture this fixture, so they must be gone before it is destroyed.
        Messenger::ClearAllMessageTables();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) services->engine().Step(Frame);
    }
    Transform& Player() { return PlayerManager::Instance()->Player()->transform(); }
    // Far below the house, where no monster sees him.
    void HidePlayer() { Player().SetPosition({20, -40, 12}); }
    // Walks `seconds` with the player out of sight; how far the monster got.
    float Rounds(GameObject* monster, double seconds) {
        HidePlayer();
        const Vector3 from = monster->transform().Position();
        Run(seconds);
        // Straight-line distance between start and end, not the path walked; a monster that
        // circles back scores low, which is why callers ask for only a metre or two.
        return FlatDistance(monster->transform().Position(), from);
    }
};

TEST_P(EveryMonsterHuntsTest, PatrolsChasesCatchesAndIsRevived) {
    GameObject* monster = manager->MonsterObject(GetParam());
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(monster->activeInHierarchy()) << "the set-up switched it on";
    ASSERT_NE(monster->GetComponent<EnemyParent>(), nullptr) << monster->name() << " has a brain";

    // Hidden before the wake-up, so the distance measured next comes from patrolling and not from
    // a chase.
    HidePlayer();
    Messenger::Post(MessageIds::ActivateEnemy);
    EXPECT_GT(Rounds(monster, 8), 2.0f) << monster->name() << " walks its rounds";

    // The player steps into its way, a few metres ahead of it, until it sees him.
    for (int frame = 0; frame < 60 * 30 && !chasing; ++frame) {
        const Transform& at = monster->transform();
        // Read anew each frame because the monster turns as it walks. With the height removed and
        // the length normalised, the player always stands 3 units ahead on its level.
        Vector3 ahead = at.Forward();
        ahead.y = 0;
        Player().SetPosition(at.Position() + ahead.Normalized() * 3.0f);
        services->engine().Step(Frame);
    }
    // The loop above also ends after 1800 frames, 30 seconds of game time, so this tells a
    // sighting from a timeout.
    ASSERT_TRUE(chasing) << monster->name() << " saw the player in its way";
    // The player is no longer moved, so the monster has to close the gap by itself within 20
    // seconds.
    for (int frame = 0; frame < 60 * 20 && caught == 0; ++frame) services->engine().Step(Frame);
    ASSERT_EQ(caught, 1) << monster->name() << " caught the player who stood still";

    Run(3);
    Messenger::Post(MessageIds::PlayerRevived);
    Run(0.5);
    EXPECT_GT(Rounds(monster, 8), 2.0f) << monster->name() << " is back on its rounds after the revive";
    // Covers the wait before the revive and the rounds after it: neither may report another catch.
    EXPECT_EQ(caught, 1);
}

INSTANTIATE_TEST_SUITE_P(TheMenusMonsters, EveryMonsterHuntsTest,
                         ::testing::Values(Enemy::Daruro, Enemy::Charlie, Enemy::Dog, Enemy::Witch, Enemy::sceleton,
                                           Enemy::Sorcerer, Enemy::GhostW, Enemy::Scarecrow, Enemy::Scorpion, Enemy::Demon,
                                           Enemy::Rat, Enemy::Freak, Enemy::Eye),
                         [](const auto& info) { return std::string(ToString(info.param)); });

using TwoOrNoMonstersTest = EveryMonsterHuntsTest;

// The alias gives the same fixture a second suite name, so this test runs only with Double and
// Sandbox, and the hunt above does not run with them.
TEST_P(TwoOrNoMonstersTest, DoubleSendsTwoAndSandboxNone) {
    HidePlayer();
    Messenger::Post(MessageIds::ActivateEnemy);
    int awake = 0, walking = 0;
    for (GameObject* monster : GameObject::FindGameObjectsWithTag("Enemy")) {
        // Tagged objects without a brain are not counted as monsters.
        if (!monster->GetComponent<EnemyParent>()) continue;
        ++awake;
        const Vector3 from = monster->transform().Position();
        // Each monster is measured over its own four seconds, one after the other; with none found
        // the loop never runs and both counts stay 0.
        Run(4);
        walking += FlatDistance(monster->transform().Position(), from) > 1.0f;
    }
    const int expected = GetParam() == Enemy::Double ? 2 : 0;
    EXPECT_EQ(awake, expected);
    EXPECT_EQ(walking, expected);
}

INSTANTIATE_TEST_SUITE_P(TheMenusMonsters, TwoOrNoMonstersTest, ::testing::Values(Enemy::Double, Enemy::Sandbox),
                         [](const auto& info) { return std::string(ToString(info.param)); });

} // namespace
