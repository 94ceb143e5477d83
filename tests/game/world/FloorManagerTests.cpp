// Floors of points, the player's and the monsters' floors, the same-floor announcement and
// the closeness test, on a bare scene with a player camera and the three monster bodies.

#include "engine/messaging/MessageBus.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/prefabs/WorldLightPrefabs.h"
#include "game/world/FloorManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ng;

namespace {

// Checks how heights become floors, which monster body is compared with the player for each Enemy
// value, when a change of sharing a floor is posted, and what counts as close. A test calls Load,
// which picks the monster and builds a new scene, then places the bodies and asks the
// FloorManager. Load has to come first because it replaces the objects behind the fixture's
// pointers. Floor answers and messages need time to run, while the closeness test answers straight
// from the current positions.
constexpr double Frame = 1.0 / 60.0;
// The heights where floor 1 and floor 2 begin, each 0.7 below the surface walked on (3.2 and 6.4),
// so feet resting slightly low still count for their own floor.
constexpr float Floor1 = 2.5f, Floor2 = 5.7f;
// Camera heights standing on each floor of the Mansion (floors at 0, 3.2 and 6.4).
constexpr float Standing[] = {1.6f, 4.8f, 8.0f};
// Monsters are placed by their feet and the player by a camera 1.6 higher. Both heights fall on
// the same floor: 3.2 and 4.8 lie between 2.5 and 5.7.
constexpr float Feet[] = {0.0f, 3.2f, 6.4f};

class FloorManagerTest : public ::testing::Test {
protected:
    Engine engine;
    SceneManager scenes{engine};
    // This and the object pointers below are filled in by the scene builder and point into the
    // scene of the latest Load.
    FloorManager* floors = nullptr;
    GameObject *camera = nullptr, *daruro = nullptr, *charlie = nullptr, *dog = nullptr;
    // The values posted, in order. Load does not empty it, so a test that reads it should load
    // once.
    std::vector<bool> announced;

    void SetUp() override {
        GameSession::Reset();
        scenes.RegisterScene("Floors", [this](Scene& scene) {
            floors = scene.CreateGameObject("FloorManager")->AddComponent<FloorManager>();
            floors->floor1 = Floor1;
            floors->floor2 = Floor2;
            camera = scene.CreateGameObject("Camera");
            camera->SetTag("MainCamera");
            // Each pair holds the address of a member pointer, so the loop stores the new body in
            // the fixture. All start on floor 2 and far from the origin, where a body a test
            // leaves alone does not meet the player.
            for (auto [slot, name] : {std::pair{&daruro, "Enemy_Daruro"}, {&charlie, "Enemy_Charlie"}, {&dog, "Enemy_Dog"}}) {
                *slot = scene.CreateGameObject(name);
                (*slot)->SetTag("Enemy");
                (*slot)->transform().SetPosition({40, Feet[2], 40});
            }
            // Is handed only the scene, so the camera and the monsters have to be in it by now.
            Prefabs::WireFloorManager(scene);
        });
    }
    void TearDown() override {
        MessageBus::Global().ClearAllMessageTables();
        GameSession::Reset();
    }
    // The monster is chosen before the scene is built, so the wiring can depend on it. The
    // observer is added after loading, so only later posts are recorded.
    void Load(Enemy enemy) {
        GameSession::enemy = enemy;
        scenes.LoadSceneNow("Floors");
        Messenger::AddObserver(MessageIds::FloorChanged, [this](bool same) { announced.push_back(same); });
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) engine.Step(Frame);
    }
    void PutPlayer(int floor) { camera->transform().SetPosition({0, Standing[floor], 0}); }
    GameObject* Body(int index) const { return index == 0 ? daruro : index == 1 ? charlie : dog; }
    static void Put(GameObject* monster, int floor) { monster->transform().SetPosition({5, Feet[floor], 0}); }
};

// The lower limit belongs to the floor above it: 2.49 is still floor 0 and 2.5 is floor 1.
// Anything lower, even the basement at -3.2, counts as floor 0.
TEST_F(FloorManagerTest, APointOnABoundaryIsOnTheUpperFloor) {
    Load(Enemy::Daruro);
    const struct { float y; int floor; } cases[] = {
        {-3.2f, 0}, {0, 0}, {2.49f, 0}, {2.5f, 1}, {5.69f, 1}, {5.7f, 2}, {9.6f, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(floors->GetFloor({3, c.y, 7}), c.floor) << "y " << c.y;
}

// Custom is compared through Daruro's body, and Double is true when either Daruro or Charlie
// shares the floor. With Double at 0, 2 and 1 only the dog is on the player's floor, which does
// not count. Witch and Freak stay false even with all three bodies there.
TEST_F(FloorManagerTest, EachMonsterIsComparedThroughItsOwnBody) {
    struct Case {
        Enemy enemy;
        int daruroFloor, charlieFloor, dogFloor;
        bool same; // the player is on floor 1
    };
    const Case cases[] = {
        {Enemy::Daruro, 1, 0, 0, true},   {Enemy::Daruro, 0, 1, 1, false},  {Enemy::Custom, 1, 0, 0, true},
        {Enemy::Custom, 2, 1, 1, false},  {Enemy::Charlie, 0, 1, 0, true},  {Enemy::Charlie, 1, 0, 1, false},
        {Enemy::Dog, 0, 0, 1, true},      {Enemy::Dog, 1, 1, 0, false},     {Enemy::Double, 1, 0, 0, true},
        {Enemy::Double, 0, 1, 0, true},   {Enemy::Double, 0, 2, 1, false},  {Enemy::Witch, 1, 1, 1, false},
        {Enemy::Freak, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        Load(c.enemy);
        PutPlayer(1);
        Put(daruro, c.daruroFloor);
        Put(charlie, c.charlieFloor);
        Put(dog, c.dogFloor);
        // The answers are not worked out on request, so the manager needs this time before it is
        // asked.
        Run(2);
        EXPECT_EQ(floors->GetPlayerFloor(), 1);
        EXPECT_EQ(floors->IsEnemyOnTheFloor(), c.same) << ToString(c.enemy) << " " << c.daruroFloor << c.charlieFloor << c.dogFloor;
    }
}

// Not sharing a floor is the starting state, so a monster that begins elsewhere is no change. The
// whole list is compared each time, which also catches a post too many.
TEST_F(FloorManagerTest, TheSameFloorIsAnnouncedOnlyWhenItChanges) {
    Load(Enemy::Daruro);
    PutPlayer(0);
    Put(daruro, 2);
    Run(5);
    EXPECT_TRUE(announced.empty()) << "a monster elsewhere from the start posts nothing";

    Put(daruro, 0);
    Run(3.1);
    EXPECT_EQ(announced, std::vector<bool>{true});
    Run(10);
    EXPECT_EQ(announced, std::vector<bool>{true}) << "no repeat while it stays";

    Put(daruro, 1);
    Run(3.1);
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

// Daruro stands on the player's floor, so any comparison would give true; -1 is the player's floor
// as long as none has been computed.
TEST_F(FloorManagerTest, WithTheSandboxMonsterNothingIsEverComputed) {
    Load(Enemy::Sandbox);
    PutPlayer(1);
    Put(daruro, 1);
    Run(6);
    EXPECT_EQ(floors->GetPlayerFloor(), -1);
    EXPECT_FALSE(floors->IsEnemyOnTheFloor());
    EXPECT_TRUE(announced.empty());
}

TEST_F(FloorManagerTest, CloseMeansUnderTwelveMetresFromTheCameraByMonster) {
    struct Case {
        Enemy enemy;
        int near; // the body put at `distance` (0 Daruro, 1 Charlie, 2 dog), the others far away
        float distance;
        bool close;
    };
    const Case cases[] = {
        {Enemy::Daruro, 0, 11.9f, true},
        {Enemy::Daruro, 0, 12.0f, false},
        {Enemy::Daruro, 2, 3.0f, false},
        {Enemy::Dog, 2, 11.9f, true},
        {Enemy::Dog, 0, 3.0f, false},
        {Enemy::Charlie, 1, 11.9f, true},
        {Enemy::Charlie, 1, 12.0f, false},
        {Enemy::Double, 1, 5.0f, true},
        {Enemy::Double, 0, 5.0f, true},
        {Enemy::Double, 2, 5.0f, false},
        // Monsters without a body of their own are found through the "Enemy" tag.
        {Enemy::Witch, 0, 5.0f, true},
        {Enemy::Witch, 1, 5.0f, true},
    };
    for (const Case& c : cases) {
        Load(c.enemy);
        // All bodies are first sent about 141 metres away, so only the one placed next can be
        // within reach.
        for (GameObject* body : {daruro, charlie, dog}) body->transform().SetPosition({100, 0, 100});
        camera->transform().SetPosition({0, Standing[0], 0});
        // The body is put at the camera's own height, so x is the whole distance: 11.9 is close
        // and 12.0 no longer is.
        Body(c.near)->transform().SetPosition({c.distance, Standing[0], 0});
        // All three bodies carry the same tag, so with more than one switched on the lookup could
        // pick one of the distant ones.
        if (c.enemy == Enemy::Witch) {
            // Only the chosen monster is switched on.
            for (GameObject* body : {daruro, charlie, dog}) body->SetActive(body == Body(c.near));
        }
        EXPECT_EQ(floors->IsEnemyClose(), c.close) << ToString(c.enemy) << " at " << c.distance << " " << Body(c.near)->name();
    }
}

// At one metre Daruro would be close by distance alone, so only being switched off can make the
// answer false.
TEST_F(FloorManagerTest, AMonsterLeftSwitchedOffIsNeverClose) {
    Load(Enemy::Daruro);
    camera->transform().SetPosition({0, Standing[0], 0});
    daruro->transform().SetPosition({1, Standing[0], 0});
    daruro->SetActive(false);
    EXPECT_FALSE(floors->IsEnemyClose());
}

} // namespace
