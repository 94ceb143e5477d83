// Daruro in the whole Mansion: where it wakes, where it walks, where a revive puts it.

#include "app/common/GameServices.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/DaruroManager.h"
#include "game/monsters/EnemyManager.h"
#include "game/player/PlayerManager.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ng;
using State = DaruroManager::State;

namespace {

// Loads the complete Mansion level with recording audio and scripted input, then drives Daruro by
// bus messages and whole engine frames. The fixture finds the monster through EnemyManager, and
// the tests read its position, target and state directly. It sleeps until ActivateEnemy is posted,
// so each test posts that before it expects any walking. Messages are posted through global
// tables, so teardown clears them for the next test.
constexpr double Frame = 1.0 / 60.0;

// Leaves height out, so a marker and the monster's pivot may differ in y. The result is squared: a
// limit of 0.25 means half a metre, and 1e-4 one centimetre.
float FlatSqrDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

class MansionMonsterTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    // Owned by the scene, so it dangles once services is reset.
    DaruroManager* monster = nullptr;

    void SetUp() override {
        GameSession::Reset();
        // Seeded before the level loads, so random draws made while loading repeat from run to
        // run.
        Random::Seed(5);
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
        services->scenes().LoadSceneNow("Mansion");
        auto* manager = services->engine().ActiveScene().FindObjectOfType<EnemyManager>(true);
        ASSERT_NE(manager, nullptr);
        monster = manager->daruro->GetComponent<DaruroManager>();
        ASSERT_NE(monster, nullptr);
        Run(0.2);
    }
    void TearDown() override {
        // The level goes first, while the message tables still stand; only then are the tables
        // emptied.
        services.reset();
        Messenger::ClearAllMessageTables();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) services->engine().Step(Frame);
    }
    std::vector<GameObject*> Tagged(std::string_view tag) { return GameObject::FindGameObjectsWithTag(tag); }
    // Puts the player far from the monster's patrol of the moment, so that it never sees him.
    void HidePlayerAway() {
        GameObject* player = PlayerManager::Instance()->Player();
        // Only y changes, so the player's flat position stays as it was.
        player->transform().SetPosition(player->transform().Position() + Vector3{0, -40, 0});
    }
};

TEST_F(MansionMonsterTest, WakesOnceAtOneOfTheStartingPositions) {
    const Vector3 before = monster->transform().Position();
    Run(1.0);
    EXPECT_LT(FlatSqrDistance(monster->transform().Position(), before), 1e-4f) << "asleep, it stays where it was placed";

    Messenger::Post(MessageIds::ActivateEnemy);
    // Read with no frame in between: the message itself must place the monster, before any patrol
    // step can move it.
    const Vector3 woke = monster->transform().Position();
    const auto starts = Tagged("StartingPosition");
    const bool atStart = std::any_of(starts.begin(), starts.end(), [&](GameObject* start) {
        return FlatSqrDistance(start->transform().Position(), woke) < 0.25f;
    });
    EXPECT_TRUE(atStart);
    Messenger::Post(MessageIds::ActivateEnemy);
    EXPECT_LT(FlatSqrDistance(monster->transform().Position(), woke), 1e-6f) << "a second wake-up moves it nowhere";
}

TEST_F(MansionMonsterTest, PatrolsToPatrolNodes) {
    HidePlayerAway();
    Messenger::Post(MessageIds::ActivateEnemy);
    const Vector3 woke = monster->transform().Position();
    const auto nodes = Tagged("node");
    for (int leg = 0; leg < 3; ++leg) {
        Run(1.0);
        ASSERT_NE(monster->target, nullptr);
        // Compares addresses, so the target must be a node's own transform and not merely a point
        // at the same place.
        EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [&](GameObject* node) { return &node->transform() == monster->target; }));
        EXPECT_LT(FlatSqrDistance(monster->agent->destination(), monster->target->Position()), 0.25f);
    }
    EXPECT_EQ(monster->state, State::Patrolling);
    EXPECT_GT(FlatSqrDistance(monster->transform().Position(), woke), 1.0f) << "it walks";
}

TEST_F(MansionMonsterTest, ReviveStartsAtTheNodeFarthestFromThePlayer) {
    HidePlayerAway();
    Messenger::Post(MessageIds::ActivateEnemy);
    Run(2.0);
    const Vector3 player = PlayerManager::Instance()->Player()->transform().Position();
    GameObject* farthest = nullptr;
    for (GameObject* node : Tagged("node")) {
        // Measured in full 3D, so the forty metres the player was lowered count too. On a tie the
        // first node found stays.
        if (!farthest || Vector3::SqrDistance(node->transform().Position(), player) >
                             Vector3::SqrDistance(farthest->transform().Position(), player)) {
            farthest = node;
        }
    }
    // The move is checked before the next frame, or the patrol would already have carried it off
    // the node.
    Messenger::Post(MessageIds::PlayerRevived);
    EXPECT_LT(FlatSqrDistance(monster->transform().Position(), farthest->transform().Position()), 0.25f);
    EXPECT_EQ(monster->state, State::Patrolling);
    Run(2.0);
    EXPECT_EQ(monster->state, State::Patrolling);
}

TEST_F(MansionMonsterTest, AfterTheEscapeItStaysWhereItIs) {
    HidePlayerAway();
    Messenger::Post(MessageIds::ActivateEnemy);
    Run(3.0);
    Messenger::Post(MessageIds::PlayerEscaped);
    const Vector3 stopped = monster->transform().Position();
    Run(3.0);
    EXPECT_EQ(monster->state, State::Inactive);
    // Height counts here as well; the limit is ten centimetres in three seconds.
    EXPECT_LT(Vector3::SqrDistance(monster->transform().Position(), stopped), 0.01f);
}

} // namespace
