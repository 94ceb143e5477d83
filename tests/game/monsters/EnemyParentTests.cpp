// The behaviour every monster brain shares, on a Daruro in a bare room.

#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/DoorTrigger.h"
#include "MonsterScene.h"

using namespace ng;
using State = DaruroManager::State;

namespace {

// Spawns a Daruro, drives it with bus messages and fixed time steps, and reads the results
// straight from its fields: speeds, state, loop handle, camera light and door flag. Settings go
// into GameSession before the spawn, and a frame usually runs before anything is checked or
// posted, so that the monster has started. GameSession and the message bus are global, so tests
// that walk through a table remove the monster or rebuild the whole scene between rows.
class EnemyParentTest : public test::MonsterScene {};

// One run setting with the speeds expected after the first frame; patrol is also the speed the
// agent itself must then have.
struct SpeedCase {
    Difficulty difficulty;
    Level level;
    Enemy enemy;
    float patrol;
    float chase;
};

TEST_F(EnemyParentTest, SpeedsComeFromTheRunTablesOrStayWithTheScene) {
    const SpeedCase cases[] = {
        {Difficulty::Casual, Level::Mansion, Enemy::Daruro, 0.5f, 1.0f},
        {Difficulty::Nightmare, Level::School, Enemy::Daruro, 3.5f, 5.5f},
        {Difficulty::Hard, Level::Hospital, Enemy::Charlie, 3.2f, 4.7f},
        {Difficulty::Easy, Level::Mansion, Enemy::Custom, 1.0f, 1.7f},
        // Untuned: the speed the scene gave the agent stays.
        {Difficulty::Normal, Level::Metro, Enemy::Daruro, 2.25f, 2.25f},
        // A later monster runs at the row its data gives it.
        {Difficulty::Normal, Level::Mansion, Enemy::Witch, 1.5f, 2.4f},
    };
    BuildRoom({0, 0, 30});
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.difficulty)) + " " + std::string(ToString(c.level)) + " " +
                     std::string(ToString(c.enemy)));
        GameSession::difficulty = c.difficulty;
        GameSession::level = c.level;
        GameSession::enemy = c.enemy;
        DaruroManager* monster = Daruro({0, 0, 0});
        // Set before the first frame, so each row shows whether starting replaces it: Casual in
        // the Mansion turns 2.25 into 0.5, while the Metro row must keep 2.25 for both patrol and
        // chase.
        monster->agent->speed = 2.25f;
        Run(Frame);
        EXPECT_FLOAT_EQ(monster->patrolSpeed, c.patrol);
        EXPECT_FLOAT_EQ(monster->chaseSpeed, c.chase);
        EXPECT_FLOAT_EQ(monster->agent->speed, c.patrol);
        EXPECT_FLOAT_EQ(monster->agent->stoppingDistance, 0.5f);
        // The monster goes before the next row changes the session, and the frame after it lets
        // the removal take effect, so each row measures a fresh one.
        Destroy(&monster->gameObject());
        Run(Frame);
    }
}

struct IncreaseCase {
    Mode mode;
    Difficulty difficulty;
    float base;
    float step; // added at activation and again every minute
};

TEST_F(EnemyParentTest, PatrolSpeedGrowsEveryMinuteExceptOnCasual) {
    const IncreaseCase cases[] = {
        {Mode::STANDARD, Difficulty::Casual, 0.5f, 0.0f},
        {Mode::STANDARD, Difficulty::Easy, 1.0f, 0.1f},
        {Mode::HALLOWEEN, Difficulty::Hard, 3.0f, 0.1f},
        {Mode::ENDLESS, Difficulty::Normal, 1.5f, 0.3f},
        {Mode::ENDLESS, Difficulty::Casual, 0.5f, 0.3f},
    };
    BuildRoom({0, 0, 30});
    for (const IncreaseCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " " + std::string(ToString(c.difficulty)));
        GameSession::mode = c.mode;
        GameSession::difficulty = c.difficulty;
        DaruroManager* monster = Daruro({0, 0, 0});
        // Half a second stays short of the one-second wake-up of endless mode, so the base speed
        // is still visible in every row.
        Run(0.5, 0.05);
        EXPECT_FLOAT_EQ(monster->patrolSpeed, c.base) << "nothing grows before the monster wakes";
        if (c.mode != Mode::ENDLESS) Messenger::Post(MessageIds::ActivateEnemy);
        Run(1.0, 0.05); // endless wakes it one second after the start
        ASSERT_TRUE(monster->isActive);
        // The first step comes with the wake-up itself: endless on Normal goes from 1.5 to 1.8
        // here and to 2.1 after the minute below.
        EXPECT_NEAR(monster->patrolSpeed, c.base + c.step, 1e-4f);
        // Long enough for exactly one more step. Endless woke at 1.0 s and the other modes at 0.5
        // s, so their minutes end at 61.0 s and 60.5 s, both before this run stops at 61.5 s.
        Run(60.0, 0.1);
        EXPECT_NEAR(monster->patrolSpeed, c.base + 2 * c.step, 1e-4f);
        Destroy(&monster->gameObject());
        Run(Frame);
        // The tables outlive the monster; emptying them means the next row's ActivateEnemy reaches
        // only listeners added after this point.
        Messenger::ClearAllMessageTables();
    }
}

TEST_F(EnemyParentTest, WakesOnlyOnActivateEnemyAndStopsListeningForIt) {
    BuildRoom({0, 0, 30});
    DaruroManager* monster = Daruro({0, 0, 0});
    // Counted after the spawn, so the monster's own listener is included; comparing with this
    // number later cancels out whatever else listens.
    const size_t listenersBefore = MessageBus::Global().ListenerCount(PayloadKind::None, MessageIds::ActivateEnemy.value);
    Run(5.0);
    EXPECT_FALSE(monster->isActive);
    EXPECT_EQ(monster->state, State::Patrolling) << "ready, but no state machine runs";
    EXPECT_FALSE(monster->mainLoop.IsValid());

    Messenger::Post(MessageIds::ActivateEnemy);
    // No frame runs between the post and these checks, so the wake-up has to happen inside the
    // Post call.
    EXPECT_TRUE(monster->isActive);
    EXPECT_TRUE(monster->mainLoop.IsValid());
    EXPECT_EQ(MessageBus::Global().ListenerCount(PayloadKind::None, MessageIds::ActivateEnemy.value), listenersBefore - 1);
    // Read after the first wake-up, so a step added at activation is already in it and the second
    // post must leave it unchanged.
    const float speed = monster->patrolSpeed;
    Messenger::Post(MessageIds::ActivateEnemy);
    EXPECT_FLOAT_EQ(monster->patrolSpeed, speed) << "a second wake-up starts no second speed increase";
}

TEST_F(EnemyParentTest, TheCameraLightFollowsTheMonsterCamera) {
    BuildRoom({0, 0, 30});
    DaruroManager* monster = Daruro({0, 0, 0});
    Light* light = monster->EnemyCamera()->gameObject().GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->range, 13);
    Run(Frame);
    EXPECT_FALSE(light->enabled());
    EXPECT_EQ(monster->EnemyCamera()->replacementTag, "RenderType");
    // The camera is switched directly and the light checked a frame later, so the light may lag
    // the camera by one frame but no more.
    monster->EnemyCamera()->SetEnabled(true);
    Run(Frame);
    EXPECT_TRUE(light->enabled());
    monster->EnemyCamera()->SetEnabled(false);
    Run(Frame);
    EXPECT_FALSE(light->enabled());
}

struct SightCase {
    const char* what;
    float distance; // from the monster's eyes to the player's heart
    bool cloaked;
    bool wallBetween;
    bool seen;
};

TEST_F(EnemyParentTest, SeesTheHeartAlongAnOpenLineUpTo18Units) {
    const SightCase cases[] = {
        {"in plain view", 5, false, false, true},
        {"far but within reach", 17, false, false, true},
        {"beyond reach", 18.5f, false, false, false},
        {"cloaked in plain view", 5, true, false, false},
        {"behind a wall", 5, false, true, false},
        {"right behind a wall, close", 2, false, true, false},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new scene. A chase, a cloak or chasedThisRun left from the row before
        // would otherwise decide the next result.
        TearDown();
        SetUp();
        BuildRoom(FeetAtEyeDistance(c.distance));
        // The slab is 0.2 thick and centred 0.6 in front of the player's feet, so it fills the
        // space from 0.7 to 0.5 before him, and it reaches from the floor to a height of 3. Even
        // at distance 2 it stands between the two.
        if (c.wallBetween) Wall({0, 1.5f, FeetAtEyeDistance(c.distance).z - 0.6f}, {6, 3, 0.2f});
        DaruroManager* monster = Daruro({0, 0, 0});
        Run(Frame);
        // The cloak is reported before the wake-up, so the monster's first look already takes it
        // into account.
        Messenger::Post(MessageIds::CloakChanged, c.cloaked);
        Messenger::Post(MessageIds::ActivateEnemy);
        Run(0.5);
        EXPECT_EQ(monster->state == State::Chasing, c.seen);
        // An empty list means no chase was ever reported and counts as not seen; the test for it
        // also keeps front() off an empty container.
        EXPECT_EQ(!chasing.empty() && chasing.front(), c.seen);
        EXPECT_EQ(GameSession::chasedThisRun, c.seen);
    }
}

TEST_F(EnemyParentTest, DroppingTheCloakShowsThePlayerAgain) {
    BuildRoom(FeetAtEyeDistance(5));
    DaruroManager* monster = Daruro({0, 0, 0});
    Run(Frame);
    Messenger::Post(MessageIds::CloakChanged, true);
    Messenger::Post(MessageIds::ActivateEnemy);
    Run(1.0);
    EXPECT_EQ(monster->state, State::Patrolling);
    // Neither side was placed anew, so the cloak message is the only thing that can start the
    // chase.
    Messenger::Post(MessageIds::CloakChanged, false);
    Run(0.5);
    EXPECT_EQ(monster->state, State::Chasing);
}

TEST_F(EnemyParentTest, ADoorReportCountsOnlyForTheMonsterItNames) {
    BuildRoom({0, 0, 30});
    DaruroManager* monster = Daruro({0, 0, 0});
    Run(Frame);
    // Written after the first frame because starting sets the agent's speed; a known 1.5 shows
    // that the report for another monster changes nothing and the matching one stops the agent at
    // once.
    monster->agent->speed = 1.5f;
    Messenger::Post(MessageIds::DoorTriggered, std::string_view("Enemy_Charlie"));
    EXPECT_FALSE(monster->isDoorDetected);
    EXPECT_FLOAT_EQ(monster->agent->speed, 1.5f);
    Messenger::Post(MessageIds::DoorTriggered, std::string_view("Enemy_Daruro"));
    EXPECT_TRUE(monster->isDoorDetected);
    EXPECT_FLOAT_EQ(monster->agent->speed, 0);
}

TEST_F(EnemyParentTest, DoorTriggerReportsTheMonsterWalkingInAndNothingElse) {
    BuildRoom({0, 0, 30});
    std::vector<std::string> reports;
    // The name arrives as a view, so it is copied into a string that stays valid after the post.
    Messenger::AddObserver(MessageIds::DoorTriggered, [&](std::string_view name) { reports.emplace_back(name); });
    GameObject* doorway = scene().CreateGameObject("DoorTrigger");
    doorway->transform().SetPosition({0, 1.3f, 10});
    // Centred at 1.3 with a height of 2.6, the trigger reaches from the floor to 2.6 and half a
    // unit to each side; the monster starts 5 units away, outside it.
    doorway->AddComponent<BoxCollider>(Vector3{1, 2.6f, 1})->isTrigger = true;
    doorway->AddComponent<DoorTrigger>();
    DaruroManager* monster = Daruro({5, 0, 10});
    Run(0.1);

    MovePlayer({0, 0, 10});
    Run(0.1);
    EXPECT_TRUE(reports.empty()) << "the player is no monster";

    // The monster then stays inside for several frames, and still exactly one report is expected:
    // entering counts, standing there does not.
    monster->transform().SetPosition({0, 0, 10});
    Run(0.1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Enemy_Daruro");
}

} // namespace
