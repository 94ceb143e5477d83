// The dog in a small level of two rooms (tests/fixtures/levels/dog_rooms.level): its
// sniffing clock, and the meat it notices only with nothing between the meat and its eyes.

#include "app/common/GameServices.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/DogManager.h"
#include "game/monsters/EnemyManager.h"
#include "game/pickups/Meat.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/LevelCatalog.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace ng;
using State = DogManager::State;

namespace {

// Here the dog runs in a level loaded through the full game services, stepped at a fixed sixtieth
// of a second with a fixed random seed so that its patrols repeat. Each case goes through SetUp,
// then Load, which chooses the dog before the scene exists and subscribes the meat counters, and
// then usually hides the meat and posts the wake-up. FirstSniff steps the game and reports when
// the dog starts a search straight from a patrol; the clock tests compare that time with the
// difficulty's interval. The meat tests instead place the dog by hand and read the counters.
constexpr double Frame = 1.0 / 60.0;
// The big room's corners, at the dog's floor.
constexpr Vector3 Corners[] = {{6.5f, 0, 1.5f}, {20.5f, 0, 1.5f}, {6.5f, 0, 7.5f}, {20.5f, 0, 7.5f}};

class DogRoomsTest : public ::testing::Test {
public: // the cases' events reach in too
    // Members are destroyed in reverse order, so the data folder, declared first, outlives the
    // services.
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    DogManager* dog = nullptr;
    int meatReached = 0, pickedUp = 0;

    void SetUp() override {
        GameSession::Reset();
        Random::Seed(3);
        meatReached = pickedUp = 0;
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
    }
    void TearDown() override {
        services.reset();
        // The observers added in Load capture this fixture. Without clearing them, a second Load
        // in the same test would count each message twice.
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
    }
    void Load(Difficulty difficulty) {
        // Enemy and difficulty have to be in the session before the scene is loaded, because the
        // level's set-up takes its choice of monster from there.
        GameSession::enemy = Enemy::Dog;
        GameSession::difficulty = difficulty;
        ASSERT_TRUE(LevelCatalog::Register(services->scenes(), NIGHTGLASS_TEST_LEVELS "/dog_rooms.level"));
        services->scenes().LoadSceneNow("DogRooms");
        auto* manager = services->engine().ActiveScene().FindObjectOfType<EnemyManager>(true);
        ASSERT_NE(manager, nullptr);
        dog = manager->dog->GetComponent<DogManager>();
        ASSERT_NE(dog, nullptr);
        // The counters subscribe once the level is loaded, so messages sent during loading are not
        // in them.
        Messenger::AddObserver(MessageIds::MeatReachedDog, [this] { ++meatReached; });
        Messenger::AddObserver(MessageIds::MeatPickedUp, [this] { ++pickedUp; });
    }
    void Run(double seconds) {
        // Adding a half rounds to the nearest whole number of steps. Plain truncation could lose a
        // frame when the division comes out just under an integer, for instance 5.999 instead of 6
        // for a tenth of a second.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) services->engine().Step(Frame);
    }
    GameObject* Player() { return PlayerManager::Instance()->Player(); }
    // Any active piece closer than 1 unit will do, and the result is null when there is none.
    GameObject* MeatNear(Vector3 point) {
        for (GameObject* piece : GameObject::FindGameObjectsWithTag("Meat")) {
            if (Vector3::SqrDistance(piece->transform().Position(), point) < 1) return piece;
        }
        return nullptr;
    }
    // A meal starts the sniffing clock again, so the clock tests take the meat away first.
    void HideAllMeat() {
        for (GameObject* piece : GameObject::FindGameObjectsWithTag("Meat")) piece->SetActive(false);
    }
    // Game time of the first sniff: a patrol that turns into a search of the player's
    // place without having seen him. `event` runs once, `eventAt` seconds into the level.
    std::optional<double> FirstSniff(double seconds, double eventAt = -1, const std::function<void()>& event = {}) {
        State last = dog->state;
        // The time comes from the level's own clock and not from counting loops, so time that
        // passes inside the event, such as the 0.4 seconds of the sighting, is included.
        for (double t = Time::timeSinceLevelLoad(); t < seconds; t = Time::timeSinceLevelLoad()) {
            if (event && eventAt >= 0 && t >= eventAt) {
                event();
                // A negative time disarms the event, which keeps it to one run.
                eventAt = -1;
            }
            Run(Frame);
            // Only a direct step from patrol to search counts. A search that follows a chase comes
            // from another state and is passed over.
            if (last == State::Patrolling && dog->state == State::CheckLastKnownLocation) return Time::timeSinceLevelLoad();
            last = dog->state;
        }
        return std::nullopt;
    }
};

struct SniffCase {
    Difficulty difficulty;
    std::optional<double> sniffAt; // seconds into the level; none within the run
};

// The run of 45 seconds leaves 15 to spare after the slower of the two clocks, so the easier
// difficulties had ample time to sniff. A sniff may come up to 1 second late but not early.
TEST_F(DogRoomsTest, TheDogSniffsOutThePlayerOnlyOnTheHarderDifficulties) {
    const SniffCase cases[] = {{Difficulty::Nightmare, 20}, {Difficulty::Hard, 30}, {Difficulty::Casual, std::nullopt}, {Difficulty::Easy, std::nullopt}};
    for (const SniffCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        TearDown();
        SetUp();
        Load(c.difficulty);
        HideAllMeat();
        Run(0.2);
        Messenger::Post(MessageIds::ActivateEnemy);
        // Patrol legs across the room take seconds: many nodes are reached before the clock runs out.
        const auto sniff = FirstSniff(45);
        ASSERT_EQ(sniff.has_value(), c.sniffAt.has_value());
        if (!sniff) continue;
        EXPECT_GT(*sniff, *c.sniffAt);
        EXPECT_LT(*sniff, *c.sniffAt + 1.0);
        const Vector3 rig = Player()->transform().Position();
        // The limit is squared: 4 means within 2 units of the player.
        EXPECT_LT(Vector3::SqrDistance(dog->agent->destination(), rig), 4.0f) << "it heads for where the player stands";
    }
}

// The action receives the running fixture as an argument, so the table's lambdas need no capture.
struct RestartCase {
    const char* event;
    std::function<void(DogRoomsTest&)> happen;
};

TEST_F(DogRoomsTest, ASightingADoorOrAMealStartsTheClockAgain) {
    const RestartCase cases[] = {
        {"door", [](DogRoomsTest&) { Messenger::Post(MessageIds::DoorTriggered, std::string_view("Enemy_Dog")); }},
        {"meal", [](DogRoomsTest&) { Messenger::Post(MessageIds::MeatReachedDog); }},
        {"sighting",
         [](DogRoomsTest& test) {
             // In plain view in the big room's corner farthest from the dog, for a moment.
             const Vector3 at = test.dog->transform().Position();
             const Vector3* farthest = &Corners[0];
             // Measuring from the dog's present place keeps the player out of its reach wherever
             // the patrol has led it: the corners span 14 by 6 units, so the farthest is at least
             // 7.6 away.
             for (const Vector3& corner : Corners) {
                 if (Vector3::SqrDistance(corner, at) > Vector3::SqrDistance(*farthest, at)) farthest = &corner;
             }
             GameObject* player = test.Player();
             const Vector3 home = player->transform().Position();
             player->transform().SetPosition(*farthest);
             test.Run(0.4);
             player->transform().SetPosition(home);
         }},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.event);
        TearDown();
        SetUp();
        Load(Difficulty::Nightmare);
        HideAllMeat();
        Run(0.2);
        Messenger::Post(MessageIds::ActivateEnemy);
        const auto sniff = FirstSniff(40, 12, [&] { c.happen(*this); });
        ASSERT_TRUE(sniff.has_value());
        // The event comes at 12 seconds and Nightmare's interval is 20, hence 32. Without a
        // restart the sniff would come soon after 20. The upper limit also shows that the clock
        // runs on during the five seconds of a meal, as otherwise it would be about 37.
        EXPECT_GT(*sniff, 32.0);
        EXPECT_LT(*sniff, 33.5);
    }
}

TEST_F(DogRoomsTest, AReviveSendsTheDogToTheNodeFarthestFromThePlayer) {
    Load(Difficulty::Normal);
    HideAllMeat();
    Player()->transform().SetPosition({12.5f, 0, 2.5f}); // in the big room, near where it wakes
    Run(0.2);
    Messenger::Post(MessageIds::ActivateEnemy);
    // The wait ends as soon as the attack begins and gives up after 600 frames, which is 10
    // seconds.
    for (int i = 0; i < 600 && dog->state != State::Attack; ++i) Run(Frame);
    ASSERT_EQ(dog->state, State::Attack);
    Run(1.0);
    Player()->transform().SetPosition({19.5f, 0, 5.5f});
    Messenger::Post(MessageIds::PlayerRevived);
    EXPECT_EQ(dog->state, State::Patrolling);
    // The position is read with no frame in between, so the dog has to be put on the node at once
    // and not walk there. Height is left out of the comparison, and 0.25 allows half a unit.
    const Vector3 at = dog->transform().Position();
    EXPECT_LT(Vector3::SqrDistance({at.x, 0, at.z}, {7.5f, 0, 2.5f}), 0.25f) << "the node of the far corner";
}

struct NoticeCase {
    const char* where;
    Vector3 meat;     // near which piece the dog is put
    Vector3 dogFeet;
    bool noticed;
};

// In both cases the dog stands exactly 3 units from the meat, 19.5 to 16.5 and 7.5 to 4.5, so the
// wall is what makes the difference.
TEST_F(DogRoomsTest, TheDogGoesForMeatItCanSeeAndTheMeatIsItsFromThen) {
    const NoticeCase cases[] = {
        {"in the open", {16.5f, 0, 4.5f}, {19.5f, 0, 4.5f}, true},
        {"behind the wall", {4.5f, 0, 6.5f}, {7.5f, 0, 6.5f}, false},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.where);
        TearDown();
        SetUp();
        Load(Difficulty::Normal);
        Run(0.5); // the pieces settle on the floor
        GameObject* piece = MeatNear(c.meat + Vector3{0, 0.16f, 0});
        ASSERT_NE(piece, nullptr);
        // Nothing may have been noticed before the dog is moved; otherwise the count below could
        // not be put down to its new place.
        ASSERT_EQ(meatReached, 0);
        dog->agent->Warp(c.dogFeet);
        Run(0.1);
        EXPECT_EQ(meatReached, c.noticed ? 1 : 0);
        EXPECT_EQ(dog->meatFound, c.noticed);

        piece->GetComponent<Meat>()->TryInteract();
        EXPECT_EQ(pickedUp, c.noticed ? 0 : 1) << "the dog's meat cannot be picked up";
        if (!c.noticed) continue;
        EXPECT_TRUE(piece->activeSelf());
        // The piece is still there 1.9 seconds after the dog was placed and gone at 2.1.
        Run(1.8);
        EXPECT_TRUE(piece->activeSelf());
        Run(0.2);
        EXPECT_FALSE(piece->activeSelf()) << "gone two seconds after the dog went for it";
    }
}

} // namespace
