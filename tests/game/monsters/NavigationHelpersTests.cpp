// The small walkers and helpers on the navigation mesh of tiny.level: a walker's targets
// and patrol, the monster model's lean on the stairs and its stare at a caught player,
// and the mirrors that throw the player to a gate.

#include "FixtureLevel.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/MessageIds.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/NavAgent.h"
#include "game/prefabs/WalkerPrefabs.h"

#include <algorithm>
#include <cmath>

using namespace ng;

namespace {

// Height is ignored, so a point straight above another is at distance 0. Where the floor matters,
// callers compare y as well.
float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Degrees between two headings seen from above.
float HeadingGap(Vector3 a, Vector3 b) {
    // With x first, atan2 measures the heading from +Z. The raw difference can pass 180 where the
    // angle wraps: headings of 170 and -170 differ by 340, and the smaller way round, 20, is
    // returned.
    const float gap = std::fabs(std::atan2(a.x, a.z) - std::atan2(b.x, b.z)) * Mathf::Rad2Deg;
    return std::min(gap, 360 - gap);
}

class NavigationHelpersTest : public test::FixtureLevel {
protected:
    void SetUp() override { Load("tiny.level", "Tiny"); }

    // A bare walker: an agent and a NavAgent, no patrol of its own.
    NavAgent* Walker(Vector3 feet, std::vector<GameObject*> nodes) {
        GameObject* object = scene().CreateGameObject("Walker");
        // The object stays off while it is put together, so that activation finds the position,
        // agent and nodes already in place. The frame run afterwards lets the walker start before
        // a test gives it orders.
        object->SetActive(false);
        object->transform().SetPosition(feet);
        object->AddComponent<NavMeshAgent>();
        auto* walker = object->AddComponent<NavAgent>();
        walker->_nodes = std::move(nodes);
        object->SetActive(true);
        Run(Frame);
        return walker;
    }
};

TEST_F(NavigationHelpersTest, AWalkerFollowsItsTargetUntilAPlainPointIsGiven) {
    GameObject* lure = scene().CreateGameObject("Lure");
    lure->transform().SetPosition({7.5f, 0, 6.5f});
    NavAgent* walker = Walker({6.5f, 0, 4.5f}, {});
    walker->SetTargetGO(lure);
    Run(0.6);
    EXPECT_LT(FlatDistance(walker->agent->destination(), lure->transform().Position()), 0.1f);
    // Only the lure moves here and SetTargetGO is not called again, so a new destination proves
    // that the walker keeps reading its target's position.
    lure->transform().SetPosition({5.5f, 0, 1.5f});
    Run(0.6);
    EXPECT_LT(FlatDistance(walker->agent->destination(), lure->transform().Position()), 0.1f) << "re-aimed at the moved target";

    const Vector3 spot{9.5f, 0, 7.5f};
    walker->SetTargetV3(spot);
    EXPECT_FALSE(walker->target);
    // This wait is longer than the two 0.6 s waits in which re-aiming was seen, so a walker still
    // following the lure would have overwritten the spot by now.
    Run(1.6);
    EXPECT_LT(FlatDistance(walker->agent->destination(), spot), 0.1f) << "the follower leaves a plain point alone";
}

TEST_F(NavigationHelpersTest, ARatPatrolsTheNodesItWasGiven) {
    const auto nodes = GameObject::FindGameObjectsWithTag("node");
    ASSERT_EQ(nodes.size(), 2u);
    GameObject* rat = Prefabs::Rat(scene(), {6.5f, 0, 4.5f}, nodes);
    auto* walker = rat->GetComponent<NavAgent>();
    const Vector3 start = rat->transform().Position();
    // The target is sampled after 2, 4 and 6 seconds. It must be one of the given nodes each time,
    // and the agent must really be heading there, not just holding the target.
    for (int leg = 0; leg < 3; ++leg) {
        Run(2.0);
        ASSERT_TRUE(walker->target);
        EXPECT_TRUE(std::find(nodes.begin(), nodes.end(), walker->target.Get()) != nodes.end());
        EXPECT_LT(FlatDistance(walker->agent->destination(), walker->target->transform().Position()), 0.5f);
    }
    EXPECT_GT(FlatDistance(rat->transform().Position(), start), 0.5f) << "it walks";
}

TEST_F(NavigationHelpersTest, APatrolWithNothingToWalkToStandsStillAfterAFewDraws) {
    struct Case {
        const char* what;
        bool offMesh; // one node far below the level, else no node at all
    };
    for (const Case c : {Case{"no node", false}, Case{"a node off the mesh", true}}) {
        SCOPED_TRACE(c.what);
        std::vector<GameObject*> nodes;
        if (c.offMesh) {
            nodes.push_back(scene().CreateGameObject("Nowhere"));
            nodes.back()->transform().SetPosition({60, -40, 60});
        } else {
            // An empty list alone would leave the level's own tagged nodes to be found, so their
            // tags are removed as well.
            for (GameObject* node : GameObject::FindGameObjectsWithTag("node")) node->SetTag("Untagged");
        }
        LogCapture log;
        // The first case's walker is still in the scene during the second pass, so the single
        // message expected below also requires that one to stay quiet.
        NavAgent* walker = Walker({6.5f, 0, 4.5f}, nodes);
        const Vector3 start = walker->transform().Position();
        walker->Patrol();
        Run(3.0);
        EXPECT_FALSE(walker->patrolRoutine.IsValid());
        EXPECT_FALSE(walker->target);
        // Exactly one message in three seconds shows that the patrol gives up, rather than drawing
        // and complaining again each frame.
        EXPECT_EQ(log.Count("no patrol node can be walked to"), 1);
        EXPECT_LT(FlatDistance(walker->transform().Position(), start), 0.01f);
    }
}

// The agent moves and turns the monster's root, while the child named "Model" is tilted on its
// own. The tests compare the two, which is why both are looked up here.
class MonsterModelTest : public NavigationHelpersTest {
protected:
    GameObject* monster = nullptr;
    NavMeshAgent* agent = nullptr;
    Transform* model = nullptr;

    void SetUp() override {
        NavigationHelpersTest::SetUp();
        monster = scene().FindObjectOfType<EnemyManager>(true)->daruro;
        ASSERT_TRUE(monster->activeInHierarchy());
        agent = monster->GetComponent<NavMeshAgent>();
        for (GameObject* child : monster->Children()) {
            if (child->name() == "Model") model = &child->transform();
        }
        // A fatal failure in SetUp keeps the test body from running, so ModelForward never
        // dereferences a null model.
        ASSERT_NE(model, nullptr);
        agent->speed = 1.5f;
    }
    Vector3 ModelForward() const { return model->Forward(); }
};

TEST_F(MonsterModelTest, LeansIntoTheStairsWhileTurningWithItsPathAtOnce) {
    // From the foot of the stairs (rising north at column 10) up and round to the west.
    ASSERT_TRUE(agent->Warp({10.5f, 0, 7.5f}));
    ASSERT_TRUE(agent->SetDestination({5.5f, 3.2f, 1.5f}));
    const Vector3 upTheStairs = monster->transform().Forward();
    float steepest = 0;
    float widestGap = 0;
    // The limit is 12 seconds of frames, so a monster that gets stuck ends in a failed check
    // instead of an endless loop. A pending path counts as still travelling, since hasPath may not
    // be true yet in the first frames.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Run(Frame);
        const Vector3 feet = monster->transform().Position();
        widestGap = std::max(widestGap, HeadingGap(ModelForward(), monster->transform().Forward()));
        // Only the middle of the 3.2 m climb is sampled, leaving out the changes of slope at the
        // foot and the landing. The forward vector's y is the sine of the pitch: a slope of
        // atan(3.2 / 5), 32.6 degrees, gives about 0.54.
        if (feet.y > 1.0f && feet.y < 2.2f) steepest = std::max(steepest, ModelForward().y);
        if (!agent->hasPath() && !agent->pathPending()) break;
    }
    EXPECT_LT(FlatDistance(monster->transform().Position(), {5.5f, 3.2f, 1.5f}), 0.6f) << "it got to the top";
    EXPECT_GT(HeadingGap(upTheStairs, monster->transform().Forward()), 60.0f) << "the path turns at the top";
    EXPECT_LT(widestGap, 1.0f) << "the model's heading is the agent's in every frame, turns included";
    // The flight rises 3.2 m over 5 m: about 33 degrees.
    EXPECT_NEAR(std::asin(steepest) * Mathf::Rad2Deg, 32.6f, 4.0f);
    Run(1.0);
    EXPECT_NEAR(ModelForward().y, 0, 0.05f) << "level again on the landing";
}

TEST_F(MonsterModelTest, StaresAtTheCaughtPlayerWhereverItStandsUntilTheRevive) {
    const Vector3 player = Player()->transform().Position();
    Messenger::Post(MessageIds::PlayerCaught);
    // Two places give two directions to the player, so a model that merely kept its old heading
    // could not pass both. A dot product of 0.99 allows about 8 degrees of error.
    for (const Vector3 at : {Vector3{7.5f, 0, 6.5f}, Vector3{9.5f, 0, 1.5f}}) {
        ASSERT_TRUE(agent->Warp(at));
        Run(2 * Frame);
        const Vector3 toPlayer = (player - model->Position()).Normalized();
        EXPECT_GT(Vector3::Dot(ModelForward(), toPlayer), 0.99f);
    }

    Messenger::Post(MessageIds::PlayerRevived);
    ASSERT_TRUE(agent->SetDestination({5.5f, 0, 6.5f}));
    Run(0.5);
    EXPECT_LT(HeadingGap(ModelForward(), monster->transform().Forward()), 1.0f) << "it walks with its path again";
}

TEST_F(NavigationHelpersTest, AMirrorThrowsThePlayerToEitherGateItsOwnIncluded) {
    // The gates share x and z and differ only in height, so the landing checks must look at y to
    // tell them apart.
    const Vector3 ownGate{6.5f, 0, 2.5f}, upstairsGate{6.5f, 3.2f, 2.5f};
    Prefabs::TeleportMirror(scene(), {6.5f, 0, 1.0f}, 0, ownGate);
    Prefabs::TeleportMirror(scene(), {6.5f, 3.2f, 1.0f}, 0, upstairsGate);
    Run(Frame);
    // Casting to a reference throws if the backend is of another kind, so the test stops here
    // rather than counting sounds from the wrong object.
    auto& recorder = dynamic_cast<RecordingAudioBackend&>(AudioManager::TryCurrent()->Backend());
    const auto played = [&](std::string_view variation) {
        return std::count_if(recorder.Played().begin(), recorder.Played().end(),
                             [&](const PlayedSound& s) { return s.group == "fx" && s.variation == variation; });
    };
    EXPECT_EQ(played("teleportLoop"), 2) << "each mirror hums";

    int own = 0, upstairs = 0, entries = 0;
    // Which gate is drawn varies from entry to entry, so the test goes on until both have been
    // seen. The cap of 40 ends it when one gate never comes up.
    while (entries < 40 && (own == 0 || upstairs == 0)) {
        MovePlayer({6.5f, 0, 1.3f}); // into the ground-floor mirror
        Run(2 * Frame);
        ++entries;
        const Vector3 at = Player()->transform().Position();
        const bool home = FlatDistance(at, ownGate) < 0.1f && std::fabs(at.y - ownGate.y) < 0.3f;
        const bool up = FlatDistance(at, upstairsGate) < 0.1f && std::fabs(at.y - upstairsGate.y) < 0.3f;
        ASSERT_TRUE(home || up) << "thrown to a gate, not elsewhere";
        own += home;
        upstairs += up;
        // The player is taken away from the mirror so that the next pass is a new entry and not a
        // continued stay.
        MovePlayer({2.5f, 0, 4.5f});
        Run(1.3); // the jump's sound is over before the next one
    }
    EXPECT_GT(own, 0) << "back out of the mirror he walked into";
    EXPECT_GT(upstairs, 0);
    // One jump sound per entry also shows that arriving at a gate does not set off another throw.
    EXPECT_EQ(played("teleportJump"), entries);
}

} // namespace
