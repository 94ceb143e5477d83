// The dog's brain in a bare room: the catch from farther away, meat during a chase, the
// meal's sound only on the player's floor, the attack and the revive.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ScreenFader.h"
#include "game/monsters/DogManager.h"
#include "game/prefabs/MeatPrefabs.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "game/world/FloorManager.h"
#include "MonsterScene.h"

#include <algorithm>

using namespace ng;
using State = DogManager::State;

namespace {

// The tests build a dog from the body and brain prefabs, wake it by message and watch its state,
// speed, animation triggers and sounds while the player or a piece of meat is moved about. Meat
// arrives in two ways: as the bare message, which tests the brain alone, or as a real piece that
// has to reach the dog's notice by itself. Sounds are read back from the recording audio backend
// through DogSounds. As with the other monsters, one frame runs between creating the dog and
// posting its wake-up.
class DogManagerTest : public test::MonsterScene {
protected:
    DogManager* dog = nullptr;

    // The body is switched on only after the brain has been attached, so that both go live
    // together.
    DogManager* Dog(Vector3 feet) {
        GameObject* body = Prefabs::MonsterBody(scene(), "Enemy_Dog", feet);
        DogManager* brain = Prefabs::AddBrain<DogManager>(body);
        body->SetActive(true);
        return brain;
    }
    // The dog at the origin, awake and chasing the player 5 units ahead.
    void StartChase() {
        BuildRoom(FeetAtEyeDistance(5));
        dog = Dog({0, 0, 0});
        Run(Frame);
        Messenger::Post(MessageIds::ActivateEnemy);
        Run(0.3);
        ASSERT_EQ(dog->state, State::Chasing);
    }
    // This counts over the whole recording and not just the latest step, so an expected 1 also
    // rules out a second play at any earlier moment.
    int DogSounds(std::string_view variation) {
        auto* recording = dynamic_cast<RecordingAudioBackend*>(&AudioManager::TryCurrent()->Backend());
        return static_cast<int>(std::count_if(recording->Played().begin(), recording->Played().end(), [&](const auto& play) {
            return play.group == "DogFx" && play.variation == variation;
        }));
    }
};

struct CatchCase {
    const char* brain;
    float distance;
    bool caught;
};

TEST_F(DogManagerTest, CatchesFromTwoUnitsWhereDaruroWouldStillChase) {
    const CatchCase cases[] = {{"dog", 1.9f, true}, {"dog", 2.1f, false}, {"daruro", 1.9f, false}};
    for (const CatchCase& c : cases) {
        SCOPED_TRACE(std::string(c.brain) + " at " + std::to_string(c.distance));
        TearDown();
        SetUp();
        BuildRoom(FeetAtEyeDistance(5));
        // The name is wrapped in a string_view because comparing two plain char pointers would
        // compare addresses. The cast to the base class gives both branches of the conditional a
        // common pointer type.
        EnemyParent* monster = std::string_view(c.brain) == "dog" ? static_cast<EnemyParent*>(Dog({0, 0, 0})) : Daruro({0, 0, 0});
        Run(Frame);
        Messenger::Post(MessageIds::ActivateEnemy);
        Run(0.3);
        ASSERT_EQ(chasing, std::vector<bool>{true});
        MovePlayer(FeetAtEyeDistance(c.distance));
        Run(0.3);
        EXPECT_EQ(caught, c.caught ? 1 : 0);
        EXPECT_EQ(monster->isPlayerDead, c.caught);
    }
}

// The two speeds are set to different values, so a dog running at the wrong one cannot pass.
TEST_F(DogManagerTest, TheChaseRunsAtChaseSpeedAndThePatrolAtPatrolSpeed) {
    BuildRoom({0, 0, 30}); // far beyond its sight
    dog = Dog({0, 0, 0});
    Run(Frame);
    dog->patrolSpeed = 1.5f;
    dog->chaseSpeed = 2.5f;
    Messenger::Post(MessageIds::ActivateEnemy);
    // The chase speed is not put back: it still has to read 2.5 further down, after the wake-up.
    dog->patrolSpeed = 1.5f; // waking added its first step
    float patrolling = 0; // each leg stands still while it plans its way
    // The highest speed seen over 30 frames is kept, since a single sample could fall into one of
    // the pauses and read 0.
    for (int i = 0; i < 30; ++i) {
        Run(Frame);
        patrolling = std::max(patrolling, dog->agent->speed);
    }
    EXPECT_EQ(dog->state, State::Patrolling);
    EXPECT_FLOAT_EQ(patrolling, 1.5f);
    MovePlayer(FeetAtEyeDistance(5));
    Run(0.3);
    ASSERT_EQ(dog->state, State::Chasing);
    EXPECT_FLOAT_EQ(dog->agent->speed, 2.5f);
    EXPECT_EQ(dog->anim->LastTrigger(), "run");
}

// The steps add up to 5.05 seconds after the message for the last look at the meal and 5.55 for
// the look after it, one on each side of its end.
TEST_F(DogManagerTest, MeatDuringAChaseEndsItAndTheDogEatsForFiveSeconds) {
    StartChase();
    // Eight units is well outside the catch distance but still in view, so it is the meat that
    // ends the chase and not a lost sight or a catch.
    MovePlayer(FeetAtEyeDistance(8));
    Messenger::Post(MessageIds::MeatReachedDog);
    Run(0.2);
    EXPECT_EQ(dog->state, State::Eating);
    EXPECT_EQ(chasing, (std::vector<bool>{true, false}));
    EXPECT_FALSE(dog->meatFound) << "the chase took the meat";
    Run(0.25);
    EXPECT_EQ(dog->anim->LastTrigger(), "eat");
    EXPECT_FLOAT_EQ(dog->agent->speed, 0);
    Run(4.6);
    EXPECT_EQ(dog->state, State::Eating) << "still eating, the player in plain view";
    EXPECT_EQ(caught, 0);
    Run(0.5);
    // The next state is left open, because with the player in view the dog may already have moved
    // on from its patrol to a new chase.
    EXPECT_NE(dog->state, State::Eating);
}

// No message is posted here. The piece lies 1.5 units ahead on the line to the player and has to
// make itself noticed.
TEST_F(DogManagerTest, MeatLandingRightBeforeTheChasingDogStopsIt) {
    GameSession::enemy = Enemy::Dog;
    StartChase();
    Prefabs::MeatPiece(scene(), {0, 0.5f, 1.5f}); // thrown between the two
    Run(0.2);
    EXPECT_EQ(dog->state, State::Eating);
    EXPECT_EQ(caught, 0);
}

TEST_F(DogManagerTest, AThrownPieceIsNoticedWhereItLands) {
    GameSession::enemy = Enemy::Dog;
    BuildRoom({0, 0, 30});
    dog = Dog({0, 0, 0});
    GameObject* piece = Prefabs::MeatPiece(scene(), {10, 1, 0});
    piece->GetComponent<Rigidbody>()->AddForce({150, 0, 0}); // thrown along +X, away from the dog
    Run(2.0);
    const Vector3 landed = piece->transform().Position();
    // This makes sure the throw carried the piece more than a unit from where it was created;
    // otherwise the check at the end would prove nothing.
    ASSERT_GT(landed.x, 11.0f);
    EXPECT_FALSE(dog->meatFound);
    // Subtracting the piece's height puts the dog's feet on the floor, 2 units beyond the piece.
    // Since the piece lies past x = 11, the dog stands more than 3 units from where the throw
    // began, and a volume left behind there would be farther off than one that moved along.
    dog->transform().SetPosition(landed + Vector3{2, -landed.y, 0});
    Run(0.1);
    EXPECT_TRUE(dog->meatFound) << "the volume in which the dog notices it went along";
}

// The height is that of the player's feet. The box under him is 1 unit high and centred half a
// unit lower, so its top meets his feet: for 3.2 it reaches from 2.2 to 3.2.
struct MealCase {
    float playerFeetHeight;
    int eatSounds;
};

TEST_F(DogManagerTest, TheMealIsHeardOnlyOnTheDogsFloor) {
    const MealCase cases[] = {{0, 1}, {3.2f, 0}};
    for (const MealCase& c : cases) {
        SCOPED_TRACE(c.playerFeetHeight);
        TearDown();
        SetUp();
        // The player stands on a landing above the floor of the room when he is upstairs.
        Wall({0, c.playerFeetHeight - 0.5f, 20}, {6, 1, 6});
        BuildRoom({0, c.playerFeetHeight, 20});
        Wall({0, 1.5f, 10}, {20, 3, 0.2f}); // out of the dog's sight
        dog = Dog({0, 0, 0});
        auto* floors = scene().CreateGameObject("FloorManager")->AddComponent<FloorManager>();
        floors->floor1 = 2.5f;
        floors->floor2 = 5.7f;
        floors->dogT = Handle<GameObject>(&dog->gameObject());
        // The camera stands for the player here, so for the case upstairs it is the height of his
        // view, above the landing at 3.2, that has to count as past the 2.5 of floor1.
        floors->playerT = Handle<GameObject>(scene().Find("MainCamera"));
        GameSession::enemy = Enemy::Dog;
        Run(2.0); // the floors are compared every 1.5 s
        Messenger::Post(MessageIds::ActivateEnemy);
        Messenger::Post(MessageIds::MeatReachedDog);
        // The sound is due between 1 and 1.5 seconds after the message: none may be recorded at
        // the first check, and at the second it depends on the floor.
        Run(1.0);
        ASSERT_EQ(dog->state, State::Eating);
        EXPECT_EQ(DogSounds("eat"), 0) << "a second into the meal";
        Run(0.5);
        EXPECT_EQ(DogSounds("eat"), c.eatSounds);
    }
}

// Unlike Daruro, the dog does not become inactive after its attack: 5.8 seconds after the move it
// is still in the same state, with one catch. Its screen also darkens sooner, between the checks
// at 0.2 and 0.8 seconds.
TEST_F(DogManagerTest, TheAttackStaysAttackingUntilARevive) {
    StartChase();
    MovePlayer(FeetAtEyeDistance(1.9f));
    Run(0.2);
    ASSERT_EQ(caught, 1);
    EXPECT_EQ(inputDisabled, 1);
    EXPECT_EQ(DogSounds("attack"), 1);
    EXPECT_EQ(dog->anim->LastTrigger(), "attack");
    EXPECT_FALSE(dog->agent->enabled());
    EXPECT_TRUE(dog->monsterOverlayCamera->enabled()) << "the dog's close-up draws it over the scene";
    EXPECT_TRUE(ScreenFader::Instance()->fadeIn);
    Run(0.6);
    EXPECT_NEAR(playerView->fieldOfView, DogManager::CloseUpFieldOfView, 0.01f);
    EXPECT_FALSE(ScreenFader::Instance()->fadeIn) << "dark half a second in";
    Run(5.0);
    EXPECT_EQ(dog->state, State::Attack);
    EXPECT_EQ(caught, 1);

    MovePlayer({10, 0, 10});
    Messenger::Post(MessageIds::PlayerRevived);
    EXPECT_EQ(dog->state, State::Patrolling);
    EXPECT_FALSE(dog->isPlayerDead);
    EXPECT_TRUE(dog->agent->enabled());
    EXPECT_FLOAT_EQ(playerView->fieldOfView, 65);
    EXPECT_EQ(inputEnabled, 1);
}

TEST_F(DogManagerTest, EscapingStopsTheDogForGood) {
    StartChase();
    Messenger::Post(MessageIds::PlayerEscaped);
    EXPECT_EQ(dog->state, State::Inactive);
    // Both things that would normally stir the dog are tried after the escape: meat, and a player
    // inside its 2 unit reach.
    Messenger::Post(MessageIds::MeatReachedDog);
    MovePlayer(FeetAtEyeDistance(1.5f));
    Run(2.0);
    EXPECT_EQ(dog->state, State::Inactive);
    EXPECT_EQ(caught, 0);
}

} // namespace
