// The eye stock of a level: which placed eyes stay, picking them up, spending them, and
// the HUD pieces that follow the count.

#include "app/common/GameServices.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/pickups/Eye.h"
#include "game/pickups/EyeButton.h"
#include "game/pickups/EyeHighlightHandler.h"
#include "game/pickups/EyesCounterLabel.h"
#include "game/pickups/EyesManager.h"
#include "game/prefabs/PickupPrefabs.h"
#include "game/world/FloorManager.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

using namespace ng;

namespace {

// Checks the life of the eye stock in a scene built in code: three floors with a chosen number of
// eyes, a player with a heart, and an EyesManager. Tests set the counts, the session values and an
// optional `extra` builder first, since these are read while the scene is built; Load then builds
// it and runs past placement and the stock's reset. After that, eyes are taken by calling Clicked
// and spent through the manager. Results are read from the manager, GameSession, the messages
// counted, the recorded sounds and the analytics lines.
constexpr double Frame = 1.0 / 60.0;
constexpr float FloorHeights[] = {0.0f, 3.2f, 6.4f};

class EyesTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    // Called at the end of each scene build, when the EyesManager is already there to be found or
    // changed. Tests capture local variables by reference in it, so it must not be run after those
    // have gone.
    std::function<void(Scene&)> extra;
    std::array<int, 3> eyesPerFloor{4, 4, 4};
    int eyesToCollect = 12;
    std::vector<Eye*> eyes;
    GameObject* heart = nullptr;
    // Load leaves these running; a test that wants to count from a certain point sets them back
    // itself.
    int countChanges = 0, allCollected = 0;

    void SetUp() override {
        GameSession::Reset();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
        services->scenes().RegisterScene("EyeTest", [this](Scene& scene) {
            auto* floors = scene.CreateGameObject("FloorManager")->AddComponent<FloorManager>();
            floors->floor1 = 2.5f;
            floors->floor2 = 5.7f;
            GameObject* player = scene.CreateGameObject("Player");
            player->SetTag("Player");
            // The heart is a child of the player at chest height. The endless-mode test moves it
            // alone to place the player on another floor.
            heart = scene.CreateGameObject("Heart", player);
            heart->SetTag("Heart");
            heart->transform().SetPosition({0, 1.2f, 0});
            for (int floor = 0; floor < 3; ++floor) {
                for (int i = 0; i < eyesPerFloor[static_cast<size_t>(floor)]; ++i) {
                    GameObject* spot = Prefabs::EyeSpot(scene, {static_cast<float>(i), FloorHeights[floor], 4});
                    eyes.push_back(spot->AddComponent<Eye>());
                }
            }
            scene.CreateGameObject("EyesManager")->AddComponent<EyesManager>()->eyesToCollect = eyesToCollect;
            if (extra) extra(scene);
        });
    }
    void TearDown() override {
        services.reset();
        GameSession::Reset();
    }
    void Load() {
        // The builder appends, so eyes of an earlier scene have to go first; otherwise the helpers
        // would walk over pointers to objects that no longer exist.
        eyes.clear();
        services->scenes().LoadSceneNow("EyeTest");
        Messenger::AddObserver(MessageIds::EyesCountChanged, [this] { ++countChanges; });
        Messenger::AddObserver(MessageIds::AllEyesCollected, [this] { ++allCollected; });
        Run(1.1); // placement done and the stock reset
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) services->engine().Step(Frame);
    }
    EyesManager& Stock() { return *EyesManager::Instance(); }
    // Counts the placed eyes that are still active, by the floor their height falls on. Called
    // before anything is picked, it shows what placement left standing.
    std::array<int, 3> KeptPerFloor() const {
        std::array<int, 3> kept{};
        for (const Eye* eye : eyes) {
            if (eye->gameObject().activeSelf()) ++kept[static_cast<size_t>(FloorManager::Instance()->GetFloor(eye->transform().Position()))];
        }
        return kept;
    }
    // Returns the first eye that can still be taken, in the order they were placed, or null when
    // none is left; callers use the result unchecked, so they must not ask for more eyes than were
    // kept. Both conditions are needed: in endless mode a taken eye stays active, and testing
    // activity alone would return the same one again.
    Eye* NextEye() {
        for (Eye* eye : eyes) {
            if (eye->gameObject().activeInHierarchy() && !eye->IsTaken()) return eye;
        }
        return nullptr;
    }
    // Returns copies of the recorded pick-up sounds since the services were built, in the order
    // played, so a test can check both their number and their volume.
    std::vector<PlayedSound> EyeSounds() {
        auto& recorder = dynamic_cast<RecordingAudioBackend&>(AudioManager::Current().Backend());
        std::vector<PlayedSound> found;
        for (const PlayedSound& sound : recorder.Played()) {
            if (sound.group == "fx" && sound.variation == "eye") found.push_back(sound);
        }
        return found;
    }
    int EventsNamed(const std::string& name) const {
        int count = 0;
        // Looks for the name with its quotation marks, so a longer name that merely contains it
        // does not match. A line counts once, however often the name occurs in it.
        for (const std::string& line : data.AnalyticsLines()) count += line.find("\"" + name + "\"") != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(EyesTest, PlacementKeepsAThirdOfTheStockOnEachFloor) {
    struct Case {
        std::array<int, 3> placed;
        int toCollect;
        std::array<int, 3> kept;
    };
    // Each floor keeps at most a third of the amount to collect: 12 gives 4 and 6 gives 2. A floor
    // with fewer keeps what it has, and the others do not make up the difference, so {2, 10, 10}
    // ends with 10 eyes and not 12.
    const Case cases[] = {
        {{10, 10, 10}, 12, {4, 4, 4}},
        {{12, 0, 0}, 12, {4, 0, 0}},
        {{0, 30, 0}, 12, {0, 4, 0}},
        {{2, 10, 10}, 12, {2, 4, 4}},
        {{5, 5, 5}, 6, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        eyesPerFloor = c.placed;
        eyesToCollect = c.toCollect;
        Load();
        EXPECT_EQ(KeptPerFloor(), c.kept) << c.placed[0] << "/" << c.placed[1] << "/" << c.placed[2];
    }
}

TEST_F(EyesTest, NoEyeIsHeldOneSecondAfterTheStartWhateverTheSceneSet) {
    Text* counter = nullptr;
    extra = [&](Scene& scene) {
        counter = scene.CreateGameObject("Counter")->AddComponent<Text>();
        counter->text = "7";
        auto* stock = scene.FindObjectOfType<EyesManager>(true);
        stock->eyesAvailable = 7;
        stock->counterText = Handle<Text>(counter);
    };
    // Loads the scene directly, because Load would already run past the moment under test. The
    // checks at 0.5 and 1.1 seconds stand on either side of the reset.
    services->scenes().LoadSceneNow("EyeTest");
    Run(0.5);
    EXPECT_EQ(Stock().GetAvailableEyes(), 7);
    Run(0.6);
    EXPECT_EQ(Stock().GetAvailableEyes(), 0);
    EXPECT_EQ(counter->text, "0");
}

TEST_F(EyesTest, APickedEyeIsCountedAnnouncedAndHeard) {
    Load();
    Eye* eye = NextEye();
    int picked = 0;
    // Added after loading, so only picks made by this test are counted.
    Messenger::AddObserver(MessageIds::EyePickedUp, [&] { ++picked; });
    Interactable::isAnyActive = true; // the interaction manager started it
    eye->Clicked();
    EXPECT_FALSE(Interactable::isAnyActive) << "the interaction ends";
    // One tap can reach the eye by two routes. The second call must change nothing, and the counts
    // of 1 below would be 2 if it did.
    eye->Clicked(); // the same tap through the collider
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(eye->gameObject().activeSelf());
    EXPECT_EQ(Stock().GetAvailableEyes(), 1);
    EXPECT_EQ(Stock().eyesCollected, 1);
    EXPECT_EQ(GameSession::eyesCollectedThisRun, 1);
    // The observer was already listening when the stock was reset during Load, so a count of 1
    // also shows that the reset announces no change.
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(EventsNamed("Eye collected"), 1);
    const auto sounds = EyeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    // Accepts a volume from 0.25 to 0.65, which leaves room for variation around 0.45.
    EXPECT_NEAR(sounds[0].volume, 0.45f, 0.2f);
}

TEST_F(EyesTest, TheLastPlacedEyeIsAnnouncedOnceEvenWhenEyesComeBack) {
    GameSession::mode = Mode::ENDLESS;
    Load();
    // Twelve eyes are placed and twelve are to be collected, four to a floor, so all of them stay.
    // The eleventh pick must not trigger the announcement yet.
    for (int i = 0; i < 11; ++i) NextEye()->Clicked();
    EXPECT_EQ(allCollected, 0);
    Eye* last = NextEye();
    last->Clicked();
    EXPECT_EQ(allCollected, 1);
    EXPECT_EQ(Stock().GetAvailableEyes(), 12);

    // In endless mode a taken eye hides, and comes back once the player is on another floor
    // at one of the minute checks.
    EXPECT_TRUE(last->gameObject().activeSelf());
    // Picks follow the order of placement, so the last eye is on floor 2. The heart first goes to
    // 6.4 + 1.2 = 7.6, the same floor; later (2 + 1) % 3 = 0 brings it down to 1.2.
    const int eyeFloor = FloorManager::Instance()->GetFloor(last->transform().Position());
    heart->transform().SetPosition({0, FloorHeights[eyeFloor] + 1.2f, 0});
    // Long enough to include a minute check, so the eye had its chance to return and stayed hidden
    // because of the floor, not for want of time.
    Run(61);
    ASSERT_TRUE(last->IsTaken()) << "the player is still on the eye's floor";
    EXPECT_FALSE(last->gameObject().GetComponent<SphereCollider>()->enabled()) << "a hidden eye cannot be tapped";
    heart->transform().SetPosition({0, FloorHeights[(eyeFloor + 1) % 3] + 1.2f, 0});
    Run(60);
    ASSERT_FALSE(last->IsTaken());
    EXPECT_TRUE(last->gameObject().GetComponent<SphereCollider>()->enabled());
    last->Clicked();
    // Twelve first picks and the returned eye make 13, more than were ever placed; the
    // announcement still stands at one.
    EXPECT_EQ(Stock().eyesCollected, 13);
    EXPECT_EQ(allCollected, 1);
}

TEST_F(EyesTest, SpendingCountsAndMarksTheRunOnlyOnce) {
    Load();
    for (int i = 0; i < 3; ++i) NextEye()->Clicked();
    // The three picks above changed the count too; starting again from zero leaves only the
    // changes made by spending.
    countChanges = 0;
    Stock().UseEye();
    EXPECT_TRUE(GameSession::eyeUsedThisRun);
    // The flag drops with the first eye spent, which is why the analytics event below appears once
    // although two eyes were used.
    EXPECT_FALSE(Stock().firstUseOfEye);
    Stock().UseEye();
    EXPECT_EQ(Stock().GetAvailableEyes(), 1);
    EXPECT_EQ(Stock().eyesCounter, 2);
    EXPECT_EQ(countChanges, 2);
    EXPECT_EQ(EventsNamed("First eye used"), 1);

    Stock().UseEye();
    Stock().UseEye(); // nothing left to spend
    EXPECT_EQ(Stock().GetAvailableEyes(), 0);
    // The fourth call finds an empty stock: it neither takes the stock below zero nor counts as a
    // use, so the counter stays at 3.
    EXPECT_EQ(Stock().eyesCounter, 3);
}

TEST_F(EyesTest, RewardsAndTheExtraEyesPotionSetTheStock) {
    Load();
    Messenger::Post(MessageIds::ExtraEyesStarted);
    EXPECT_EQ(Stock().GetAvailableEyes(), 5);
    ASSERT_EQ(EyeSounds().size(), 1u);
    EXPECT_GT(EyeSounds()[0].volume, 0.6f) << "the potion's eyes are heard at full volume";
    Stock().AddRewardedEyes();
    // From 5 to 3 and then to 0: these calls set the stock to a fixed amount and do not add to it.
    // Each of the three steps still announces a change.
    EXPECT_EQ(Stock().GetAvailableEyes(), 3);
    Stock().AddRewardedEyes2();
    EXPECT_EQ(Stock().GetAvailableEyes(), 0);
    EXPECT_EQ(countChanges, 3);
}

TEST_F(EyesTest, TheCounterInvitesToGetEyesOnlyWhenNoneAreHeld) {
    EyesCounterLabel* label = nullptr;
    GameObject *invitation = nullptr, *background = nullptr;
    extra = [&](Scene& scene) {
        label = scene.CreateGameObject("Counter")->AddComponent<EyesCounterLabel>();
        // The label reaches its texts and images through handles, so they have to be connected
        // while the scene is built, before its first frame.
        label->eyesText = Handle<Text>(scene.CreateGameObject("Eyes")->AddComponent<Text>());
        label->meatText = Handle<Text>(scene.CreateGameObject("Meat")->AddComponent<Text>());
        invitation = scene.CreateGameObject("AddMoreEyes");
        background = scene.CreateGameObject("Background");
        label->addMoreEyesImage = Handle<GameObject>(invitation);
        label->addMoreEyesBackground = Handle<GameObject>(background);
    };
    Load();
    EXPECT_EQ(label->eyesText->text, "0");
    EXPECT_TRUE(invitation->activeSelf());
    EXPECT_TRUE(background->activeSelf());

    NextEye()->Clicked();
    // Nothing is stepped after the pick: the label follows the change message within the same
    // call.
    EXPECT_EQ(label->eyesText->text, "1");
    EXPECT_FALSE(invitation->activeSelf());
    EXPECT_FALSE(background->activeSelf());
    Stock().UseEye();
    EXPECT_EQ(label->eyesText->text, "0");
    EXPECT_TRUE(invitation->activeSelf());

    // Two pieces picked up and one left give 1, so the meat count goes down as well as up.
    for (auto id : {MessageIds::MeatPickedUp, MessageIds::MeatPickedUp, MessageIds::MeatLeft}) Messenger::Post(id);
    EXPECT_EQ(label->meatText->text, "1");
}

TEST_F(EyesTest, TheEyeButtonFlashesAndTheMeatButtonBelongsToTheDog) {
    // Daruro stands for the enemies without meat. The enemy is set before Load because the handler
    // has settled the meat button's visibility by the time Load returns.
    for (Enemy enemy : {Enemy::Daruro, Enemy::Dog}) {
        GameSession::enemy = enemy;
        Animator *eyeAnimator = nullptr, *meatAnimator = nullptr;
        extra = [&](Scene& scene) {
            auto* handler = scene.CreateGameObject("Highlight")->AddComponent<EyeHighlightHandler>();
            eyeAnimator = scene.CreateGameObject("EyeButton")->AddComponent<Animator>();
            meatAnimator = scene.CreateGameObject("MeatButton")->AddComponent<Animator>();
            handler->eyeButtonAnimator = Handle<Animator>(eyeAnimator);
            handler->meatButtonAnimator = Handle<Animator>(meatAnimator);
        };
        Load();
        EXPECT_EQ(meatAnimator->gameObject().activeSelf(), enemy == Enemy::Dog);
        for (auto id : {MessageIds::EyePickedUp, MessageIds::ExtraEyesStarted}) {
            // The trigger set by the first message would still be set for the second and make its
            // check pass by itself.
            eyeAnimator->ResetTrigger("highlight");
            Messenger::Post(id);
            EXPECT_TRUE(eyeAnimator->IsTriggerSet("highlight"));
        }
        Messenger::Post(MessageIds::MeatPickedUp);
        // Without the dog the same message must leave the meat button's animator alone.
        EXPECT_EQ(meatAnimator->IsTriggerSet("highlight"), enemy == Enemy::Dog);
    }
}

TEST_F(EyesTest, TheEyeButtonWaitsForTheFirstEyeWhileTheTutorialIsPendingThenHidesWhilePaused) {
    struct Case {
        bool tutorialFinished;
        Level level;
        bool shownAtStart;
    };
    // Only the pending tutorial in Mansion holds the button back. A finished tutorial shows it
    // there, and Hospital shows it even while the tutorial is pending.
    const Case cases[] = {{false, Level::Mansion, false}, {true, Level::Mansion, true}, {false, Level::Hospital, true}};
    for (const Case& c : cases) {
        GameSession::SetTutorialFinished(c.tutorialFinished);
        GameSession::level = c.level;
        EyeButton* button = nullptr;
        GameObject* panel = nullptr;
        extra = [&](Scene& scene) {
            button = scene.CreateGameObject("EyeHud")->AddComponent<EyeButton>();
            // The panel is a child object of its own, so hiding it does not switch off the object
            // that carries EyeButton.
            panel = scene.CreateGameObject("EyeButton", &button->gameObject());
            button->panel = Handle<GameObject>(panel);
        };
        Load();
        EXPECT_EQ(panel->activeSelf(), c.shownAtStart);
        Messenger::Post(MessageIds::PauseChanged, true);
        EXPECT_FALSE(panel->activeSelf());
        Messenger::Post(MessageIds::PauseChanged, false);
        // Ending a pause restores the earlier state rather than simply showing the panel: in the
        // first case it was hidden before the pause and has to stay so.
        EXPECT_EQ(panel->activeSelf(), c.shownAtStart) << "a pause does not end the wait for the first eye";
        // The first eye ends the wait. From here on the panel is hidden only for as long as the
        // monster's view lasts.
        NextEye()->Clicked();
        EXPECT_TRUE(panel->activeSelf());
        Messenger::Post(MessageIds::EnemyVisionChanged, true);
        EXPECT_FALSE(panel->activeSelf());
        Messenger::Post(MessageIds::EnemyVisionChanged, false);
        EXPECT_TRUE(panel->activeSelf());
    }
}

} // namespace
