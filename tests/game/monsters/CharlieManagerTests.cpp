// Charlie between its portals: the pair it draws, the fade of a travel, what it does not
// notice while travelling, the catch and the revive, and a level with too few portals.

#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/CharlieManager.h"
#include "game/monsters/CharliePortal.h"
#include "game/monsters/DaruroManager.h"
#include "game/monsters/EnemyManager.h"
#include "game/player/PlayerManager.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "game/prefabs/WorldPrefabs.h"
#include "game/scenes/LevelCatalog.h"
#include "MonsterScene.h"

#include <algorithm>

using namespace ng;
using State = CharlieManager::State;

namespace {

// Runs Charlie in small rooms made of portals, walls and a player, and in two loaded levels, and
// judges it by its state, its position, the messages the fixture records and the transparency it
// publishes as a shader global. GameSession::enemy is set first, because a portal decides in its
// first frame whether it stays for that monster. Portals and Charlie follow, then Wake or an
// ActivateEnemy message sets the monster going. Distances ignore height, so a monster's and a
// marker's different heights do not count.
float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

// The -1 lies outside the range of 0 to 1, so a value that was never set cannot pass for fully
// faded or fully visible.
float Transparency() { return ShaderGlobals::GetFloat(CharlieManager::TransparencyProperty, -1); }

class CharlieManagerTest : public test::MonsterScene {
protected:
    CharlieManager* monster = nullptr;

    CharlieManager* Charlie(Vector3 feet) {
        GameObject* body = Prefabs::MonsterBody(scene(), "Enemy_Charlie", feet);
        CharlieManager* brain = Prefabs::AddBrain<CharlieManager>(body);
        // The body is activated only after the brain has been added, so the brain is already in
        // place when the body wakes.
        body->SetActive(true);
        return brain;
    }
    // A portal whose entry point lies one unit toward +Z of it.
    GameObject* Portal(Vector3 at) { return Prefabs::Portal(scene(), at, at + Vector3{0, 0, 1}); }
    // A flat floor at height 0 reaching 40 units from the origin each way, which covers the
    // portals of the test that uses it. Tests that skip it have no mesh to walk on.
    void BuildFloorMesh() {
        NavMeshGeometry floor;
        floor.AddFloor(0, -40, -40, 40, 40);
        ASSERT_TRUE(services->navMesh().Build(floor).ok);
    }
    void Wake() {
        // One frame runs first so that the monster has started before the activation message goes
        // out.
        Run(Frame);
        Messenger::Post(MessageIds::ActivateEnemy);
    }
};

TEST_F(CharlieManagerTest, NeverWalksIntoThePortalItLastCameOutOf) {
    GameSession::enemy = Enemy::Charlie;
    BuildRoom({0, 0, 30});
    std::vector<GameObject*> portals;
    for (float x : {-9.0f, -3.0f, 3.0f, 9.0f}) portals.push_back(Portal({x, 0, 0}));
    monster = Charlie({0, 0, -5});
    Run(Frame);

    std::vector<int> walkedInto(portals.size(), 0);
    // Draws many pairs without walking any of them. An even spread over four portals would be 50
    // walks into each, so the bound of 20 below leaves wide room for chance.
    for (int leg = 0; leg < 200; ++leg) {
        ASSERT_TRUE(monster->GetPortalsPair());
        GameObject* walking = monster->targetWalkingPortal.Get();
        GameObject* exit = monster->targetTeleportingPortal.Get();
        ASSERT_NE(walking, monster->previousTeleportingPortal);
        ASSERT_NE(exit, walking);
        // Exactly the chosen exit may carry the mark, so this also catches a mark left behind by
        // the previous draw.
        for (GameObject* portal : portals) EXPECT_EQ(portal->GetComponent<CharliePortal>()->isNext, portal == exit);
        ++walkedInto[static_cast<size_t>(std::find(portals.begin(), portals.end(), walking) - portals.begin())];
        // Does by hand what the end of a travel means for the next draw: the portal it came out of
        // is the one it may not walk into next.
        monster->previousTeleportingPortal = exit;
    }
    for (int count : walkedInto) EXPECT_GT(count, 20) << "every portal gets its turn";
}

TEST_F(CharlieManagerTest, FadesLinearlyOutGoingInAndBackComingOut) {
    GameSession::enemy = Enemy::Charlie;
    BuildRoom({0, 0, 35}); // beyond its sight
    Portal({-4, 0, 0});
    Portal({4, 0, 0});
    monster = Charlie({0, 0, 0});
    // A base other than 1 shows that the fade starts from and returns to the monster's own value.
    monster->baseTransparency = 0.8f;
    Wake();

    // Without a mesh to walk the entry counts as reached at once, and the travel begins.
    std::vector<float> seen;
    // Six seconds of travel and half a second to spare. The last sample read below lies about 362
    // frames after the travel begins, so the travel has to start within the first few frames.
    for (int frame = 0; frame < 6 * 60 + 30; ++frame) {
        Run(Frame);
        seen.push_back(Transparency());
    }
    // Finds the first sample below the base and steps back one, so index 0 is the last frame at
    // full 0.8. The assertion after it rejects a fade that had already begun in the first sample.
    const auto goingIn = std::find_if(seen.begin(), seen.end(), [](float a) { return a < 0.8f - 1e-4f; }) - 1;
    ASSERT_GE(goingIn, seen.begin());
    const auto bottom = std::find(goingIn, seen.end(), 0.0f);
    ASSERT_NE(bottom, seen.end());
    // Steps back in the same way to the last frame at 0, so the way out is also counted from its
    // starting value.
    const auto comingOut = std::find_if(bottom, seen.end(), [](float a) { return a > 0; }) - 1;
    struct Point {
        int frame; // after the travel began
        float in, out;
    };
    // Each fade takes 180 frames. At frame 45 a quarter is done, giving 0.8 * 135 / 180 = 0.6 on
    // the way in and 0.8 * 45 / 180 = 0.2 on the way out.
    const Point points[] = {{0, 0.8f, 0}, {45, 0.6f, 0.2f}, {90, 0.4f, 0.4f}, {135, 0.2f, 0.6f}, {179, 0.8f / 180, 0.8f * 179 / 180}};
    for (const Point& p : points) {
        SCOPED_TRACE(p.frame);
        EXPECT_NEAR(goingIn[p.frame], p.in, 0.005f);
        EXPECT_NEAR(comingOut[p.frame], p.out, 0.005f);
    }
    EXPECT_NEAR(comingOut - goingIn, 181, 1) << "three seconds in, then three out";
    EXPECT_FLOAT_EQ(comingOut[181], 0.8f);
}

TEST_F(CharlieManagerTest, APlayerBesideTheExitIsNoticedOnlyWhenTheTravelEnds) {
    GameSession::enemy = Enemy::Charlie;
    BuildRoom({0, 0, 4});
    Wall({0, 1.5f, -6}, {20, 3, 0.2f}); // hides the walking portal's room from the player
    GameObject* walking = Portal({0, 0, -10});
    GameObject* exit = Portal({0, 0, 0});
    // Starts right on the walking portal's entry point, one unit toward +Z of z -10, so it has no
    // way to go before the travel.
    monster = Charlie({0, 0, -9});
    monster->previousTeleportingPortal = exit; // so it walks into the hidden one
    Wake();

    bool wentDark = false;
    int frames = 0;
    // Ends once the transparency has been at 0 and is back at 1, which is the end of the travel.
    // The limit of 600 frames keeps a travel that never ends from hanging the test.
    while (!(wentDark && Transparency() == 1.0f) && ++frames < 10 * 60) {
        Run(Frame);
        wentDark = wentDark || Transparency() == 0.0f;
        ASSERT_TRUE(chasing.empty()) << "noticed the player at frame " << frames;
    }
    ASSERT_TRUE(wentDark);
    EXPECT_EQ(monster->targetWalkingPortal.Get(), walking);
    // The exit's entry point is at z 1 and the player at z 4, which gives the three units named
    // below.
    EXPECT_LT(FlatDistance(monster->transform().Position(), exit->GetComponent<CharliePortal>()->GetEntryPoint().Position()), 0.01f);
    // Noticing may take a moment after the arrival, so the chase is given half a second to begin.
    Run(0.5);
    EXPECT_EQ(chasing, std::vector<bool>{true}) << "in plain view three units away once it stands there";
    EXPECT_EQ(monster->state, State::Chasing);
}

TEST_F(CharlieManagerTest, PortalsStayOnlyForTheMonstersThatTravelThroughThem) {
    struct Case {
        Enemy enemy;
        bool kept;
    };
    const Case cases[] = {{Enemy::Charlie, true}, {Enemy::Double, true}, {Enemy::Sorcerer, true}, {Enemy::GhostW, true},
                          {Enemy::Demon, true},   {Enemy::Eye, true},    {Enemy::Daruro, false},  {Enemy::Dog, false},
                          {Enemy::Witch, false},  {Enemy::Custom, false}, {Enemy::Sandbox, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.enemy));
        // Each case gets a fresh scene. The enemy is set after SetUp and before the portal's first
        // frame, the one in which it stays or switches itself off.
        TearDown();
        SetUp();
        GameSession::enemy = c.enemy;
        GameObject* portal = Portal({0, 0, 0});
        Run(Frame);
        EXPECT_EQ(portal->activeSelf(), c.kept);
    }
}

TEST_F(CharlieManagerTest, TheCatchShoutsAndARevivePutsItAtTheFarthestPortal) {
    GameSession::enemy = Enemy::Charlie;
    BuildFloorMesh();
    BuildRoom(FeetAtEyeDistance(5));
    Portal({-15, 0, -15});
    Portal({15, 0, -15});
    GameObject* far = Portal({0, 0, 25});
    monster = Charlie({0, 0, 0});
    Wake();
    Run(0.3);
    ASSERT_EQ(monster->state, State::Chasing);

    // The cast yields null if the backend is of another kind, so the test stops at the assertion
    // and not at the first use.
    auto* recording = dynamic_cast<RecordingAudioBackend*>(&AudioManager::TryCurrent()->Backend());
    ASSERT_NE(recording, nullptr);
    // Charlie has moved since it began the chase, so the player is put in reach of where it stands
    // now.
    MovePlayer(monster->transform().Position() + FeetAtEyeDistance(1.3f));
    Run(0.2);
    ASSERT_EQ(caught, 1);
    EXPECT_EQ(monster->state, State::Inactive) << "Charlie drops out of its states as the attack begins";
    EXPECT_TRUE(std::any_of(recording->Played().begin(), recording->Played().end(),
                            [](const auto& play) { return play.group == "Enemy" && play.variation == "charlieShout"; }));
    EXPECT_TRUE(monster->monsterOverlayCamera->enabled()) << "the overlay draws Charlie during the close-up";
    // The player stays where it was caught for four more seconds, and the count must still be 1: a
    // catch is not repeated.
    Run(4.0);
    EXPECT_EQ(caught, 1);

    // From here the portals are about 7, 25 and 36 units away, so the one at z 25 is clearly the
    // farthest from the player.
    MovePlayer({-10, 0, -10});
    Messenger::Post(MessageIds::PlayerRevived);
    // Nothing runs between the message and these checks, so the revive must be complete by the
    // time Post returns.
    EXPECT_EQ(monster->state, State::Patrolling);
    EXPECT_LT(FlatDistance(monster->transform().Position(), far->GetComponent<CharliePortal>()->GetEntryPoint().Position()), 0.3f);
    EXPECT_FALSE(monster->monsterOverlayCamera->enabled());
    EXPECT_EQ(inputEnabled, 1);
}

// The fixture level has a single portal: Charlie cannot pair it and walks between the
// patrol nodes instead, saying so once.
TEST_F(CharlieManagerTest, WithOnePortalItWalksTheNodesAndSaysSoOnce) {
    GameSession::enemy = Enemy::Charlie;
    ASSERT_TRUE(LevelCatalog::Register(services->scenes(), NIGHTGLASS_TEST_LEVELS "/tiny.level"));
    // Capturing starts before the level loads, so the single line is counted wherever it is
    // written, at load or during the patrol.
    LogCapture log;
    services->scenes().LoadSceneNow("Tiny");
    auto* manager = scene().FindObjectOfType<EnemyManager>(true);
    ASSERT_NE(manager, nullptr);
    monster = manager->charlie->GetComponent<CharlieManager>();
    ASSERT_NE(monster, nullptr);
    Run(0.2);
    GameObject* player = PlayerManager::Instance()->Player();
    // Sinks the player 40 units below the level so that no chase interrupts the patrol.
    player->transform().SetPosition(player->transform().Position() + Vector3{0, -40, 0});
    Messenger::Post(MessageIds::ActivateEnemy);

    const auto nodes = GameObject::FindGameObjectsWithTag("node");
    ASSERT_FALSE(nodes.empty());
    float nearestNode = 1e9f;
    // The position is sampled once a second, and the smallest distance to any node is kept over
    // the whole 40 seconds. One close sample is enough.
    for (int second = 0; second < 40; ++second) {
        Run(1.0);
        for (GameObject* node : nodes) {
            nearestNode = std::min(nearestNode, FlatDistance(node->transform().Position(), monster->transform().Position()));
        }
    }
    EXPECT_LT(nearestNode, 1.0f) << "it reached a patrol node";
    EXPECT_EQ(log.Count("fewer than two active portals"), 1);
    EXPECT_EQ(Transparency(), 1.0f) << "no travel began";
}

TEST_F(CharlieManagerTest, DoubleSendsDaruroAndCharlieHuntingTogether) {
    GameSession::enemy = Enemy::Double;
    services->scenes().LoadSceneNow("Mansion");
    auto* manager = scene().FindObjectOfType<EnemyManager>(true);
    ASSERT_NE(manager, nullptr);
    auto* daruro = manager->daruro->GetComponent<DaruroManager>();
    monster = manager->charlie->GetComponent<CharlieManager>();
    ASSERT_NE(daruro, nullptr);
    ASSERT_NE(monster, nullptr);
    Run(0.2);
    GameObject* player = PlayerManager::Instance()->Player();
    player->transform().SetPosition(player->transform().Position() + Vector3{0, -40, 0});
    Messenger::Post(MessageIds::ActivateEnemy);
    // Taken after the message but before the next frame, so the distances below measure only what
    // the two walked or travelled since waking.
    const Vector3 daruroWoke = daruro->transform().Position(), charlieWoke = monster->transform().Position();

    bool travelled = false;
    for (int frame = 0; frame < 60 * 60 && !travelled; ++frame) {
        Run(Frame);
        // Stops partway through the first fade, with a limit of one minute. Charlie is still
        // travelling then, and the last check shows that this counts as Patrolling.
        travelled = Transparency() < 0.5f;
    }
    EXPECT_TRUE(travelled) << "Charlie went through a portal";
    EXPECT_GT(FlatDistance(daruro->transform().Position(), daruroWoke), 2.0f) << "Daruro walks its nodes meanwhile";
    EXPECT_GT(FlatDistance(monster->transform().Position(), charlieWoke), 2.0f);
    EXPECT_EQ(daruro->state, DaruroManager::State::Patrolling);
    EXPECT_EQ(monster->state, State::Patrolling);
}

} // namespace
