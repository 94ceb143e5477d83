// The offer after a catch and the more-eyes window: when they open, what a watched or
// skipped video does, and how giving up leaves the level for the game-over screen.

#include "../frontend/FlowTestScene.h"

#include "engine/character/FirstPersonController.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsInitializer.h"
#include "game/ads/InternetConnectionRequired.h"
#include "game/core/CoinBalance.h"
#include "game/core/GameConfig.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ScreenFader.h"
#include "game/pickups/EyesManager.h"
#include "game/prefabs/PlayerPrefab.h"
#include "game/progress/ReviveManager.h"
#include "game/scenes/Screens.h"

using namespace ng;

namespace {

// Wires a ReviveManager to its two windows, the offline notice and the ads, in a small level with
// a player. Tests post a catch or open a window, let time run, and then read the windows, the
// message counters and the session.
class ReviveManagerTest : public test::FlowTestScene {
protected:
    ReviveManager* revive = nullptr;
    AdsInitializer* adsInitializer = nullptr;
    Canvas* window = nullptr;
    Canvas* moreEyes = nullptr;
    Canvas* offline = nullptr;
    std::shared_ptr<int> revived, inputEnabled, continued, eyesChanged;

    // The window starts inactive, so finding it shown later means that the manager opened it. The
    // scene owns the object, and the returned pointer is good only while that level is loaded.
    static Canvas* Window(Scene& level, const char* name) {
        GameObject* object = level.CreateGameObject(name);
        Canvas* canvas = object->AddComponent<Canvas>();
        object->SetActive(false);
        return canvas;
    }

    void SetUp() override {
        FlowTestScene::SetUp();
        // A one-second video lets WatchVideo pick its outcome by time: 1.2 seconds runs past the
        // end, 0.3 seconds stops in the middle.
        ads().videoSeconds = 1;
        Load([this](Scene& level) {
            Prefabs::PlayerRig(level, {0, 0, 0}, 0);
            level.CreateGameObject("ScreenFader")->AddComponent<ScreenFader>();
            window = Window(level, "ReviveWindow");
            moreEyes = Window(level, "MoreEyesWindow");
            offline = Window(level, "InternetRequiredWindow");
            revive = level.CreateGameObject("ReviveManager")->AddComponent<ReviveManager>();
            revive->canvas = window;
            revive->moreEyesCanvas = moreEyes;
            level.CreateGameObject("InternetConnectionRequired")->AddComponent<InternetConnectionRequired>()->internetConnectionCanvas = offline;
            adsInitializer = level.CreateGameObject("AdsInitializer")->AddComponent<AdsInitializer>();
            // The ads know nothing of the revive manager. These hooks join them: the kind passed
            // to chose decides which one runs when a video has been watched to its end.
            adsInitializer->onReviveReward = [this] { revive->ShowAd(); };
            adsInitializer->onMoreEyesReward = [this] { revive->ShowAd1(); };
        });
        // The counters are attached after the level has loaded, so messages posted while it was
        // being built are not in them.
        revived = Count(MessageIds::PlayerRevived);
        inputEnabled = Count(MessageIds::InputEnabled);
        continued = Count(MessageIds::RunContinued);
        eyesChanged = Count(MessageIds::EyesCountChanged);
    }

    void Catch() { Messenger::Post(MessageIds::PlayerCaught); }
    // Both halves count: the object has to be active and its canvas enabled, since turning off
    // either one hides the window.
    bool WindowShown() const { return window->gameObject().activeSelf() && window->enabled(); }
    void WatchVideo(int kind, bool toTheEnd) {
        // The kind is chosen before the video is shown, because the reward at its end depends on
        // it.
        adsInitializer->chose(kind);
        ASSERT_TRUE(adsInitializer->ShowAdvideo());
        if (toTheEnd) {
            Run(1.2);
        } else {
            Run(0.3);
            ads().Skip();
            Step();
        }
    }
    // Frames for the background load of the next scene.
    void LetTheSceneLoad() { Run(0.2); }
};

TEST_F(ReviveManagerTest, TheOfferOpensThreeSecondsAfterTheCatch) {
    Catch();
    Run(2.9);
    EXPECT_FALSE(revive->IsReviveMenuOpened());
    EXPECT_FALSE(WindowShown());
    // 2.9 and 0.15 make 3.05 seconds, just past the three-second wait, so the two checks close in
    // on the limit from both sides.
    Run(0.15);
    EXPECT_TRUE(revive->IsReviveMenuOpened());
    EXPECT_TRUE(WindowShown());
}

TEST_F(ReviveManagerTest, OfflineTheRunEndsWithoutAnOffer) {
    Application::SetInternetReachable(false);
    Catch();
    Run(2.9);
    EXPECT_FALSE(WindowShown());
    Run(0.2); // the level is being left now: nothing of it may be read any more
    EXPECT_EQ(Events("Revive - no ad available").size(), 1u);
    // 2.9 and 0.2 seconds were run, so the wait after the catch counts as part of the run. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(GameSession::runTime, 3.1, 0.1);
    LetTheSceneLoad();
    EXPECT_EQ(ActiveScene(), "PostGameAd");
    EXPECT_TRUE(GameSession::fromLevel) << "the stop takes the run on to its end";
}

TEST_F(ReviveManagerTest, AWatchedVideoRevivesThePlayer) {
    Catch();
    Run(3.1);
    ScreenFader::Instance()->FadeOut(0.5f); // the monster's catch darkened the screen
    // Input may have been enabled before this point, so the test asks for growth over this value
    // and not for a fixed count.
    const int inputBefore = *inputEnabled;
    WatchVideo(AdsInitializer::RewardRevive, true);
    EXPECT_EQ(*revived, 1);
    EXPECT_GT(*inputEnabled, inputBefore);
    EXPECT_FALSE(revive->IsReviveMenuOpened());
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(ScreenFader::Instance()->fadeIn) << "the view comes back";
    EXPECT_EQ(Events("Revive - successful").size(), 1u);
    EXPECT_EQ(*continued, 0);
    // A further second gives a scene change time to show itself. The player must still be in the
    // level.
    Run(1);
    EXPECT_EQ(ActiveScene(), "FlowLevel");
}

TEST_F(ReviveManagerTest, ASkippedVideoLeavesTheOfferOpen) {
    Catch();
    Run(3.1);
    WatchVideo(AdsInitializer::RewardRevive, false);
    EXPECT_EQ(*revived, 0);
    EXPECT_TRUE(revive->IsReviveMenuOpened());
    EXPECT_TRUE(WindowShown());
}

TEST_F(ReviveManagerTest, EveryCatchMakesANewOffer) {
    for (int round = 1; round <= 3; ++round) {
        Catch();
        Run(3.1);
        ASSERT_TRUE(revive->IsReviveMenuOpened()) << "round " << round;
        // The video must be watched to its end before the next catch, since that closes the offer
        // and lets the next round show that a new one opens.
        WatchVideo(AdsInitializer::RewardRevive, true);
        EXPECT_EQ(*revived, round);
    }
}

struct GiveUpCase {
    const char* name;
    int bagsShort; // bags missing from the objective when the player gives up
    int runContinued;
};

// Adds the parameter to the revive fixture, so each case runs the test in a fresh level.
class GiveUpTest : public ReviveManagerTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpTest, CancellingLeavesThroughThePostGameStopAndContinuesOnlyWithEveryBag) {
    const int needed = *GameConfig::GetBagsToCollect(GameSession::difficulty);
    // Set before the catch, relative to what the current difficulty asks for: if that is N,
    // OneShort stores N - 1 and must not continue the run, while EveryBag stores N and must.
    GameSession::bagsCollectedThisRun = needed - GetParam().bagsShort;
    Catch();
    Run(3.1);
    revive->Cancel();
    EXPECT_EQ(*continued, GetParam().runContinued);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Events("Revive - cancel").size(), 1u);
    EXPECT_NEAR(GameSession::runTime, 3.1, 0.1);
    LetTheSceneLoad();
    EXPECT_EQ(ActiveScene(), "PostGameAd");
    EXPECT_TRUE(GameSession::fromLevel);
}

INSTANTIATE_TEST_SUITE_P(Bags, GiveUpTest,
                         ::testing::Values(GiveUpCase{"EveryBag", 0, 1}, GiveUpCase{"OneShort", 1, 0}, GiveUpCase{"NoBag", 20, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviveManagerTest, AGivenUpRunEndsOnTheGameOverScreenWhichPaysItsBags) {
    // The real stop and screens, instead of the empty stand-ins.
    Screens::RegisterAll(services->scenes());
    // With every bag collected the run counts as continued, yet it still ends on the game-over
    // screen and is paid there.
    GameSession::bagsCollectedThisRun = *GameConfig::GetBagsToCollect(GameSession::difficulty);
    Catch();
    Run(3.1);
    revive->Cancel();
    EXPECT_EQ(Events("Revive - cancel").size(), 1u);
    EXPECT_EQ(*continued, 1);
    LetTheSceneLoad();
    EXPECT_EQ(ActiveScene(), "PostGameAd");
    // The stop's opening bar, its stand-in advert and the load of what follows.
    for (int frame = 0; frame < 600 && ActiveScene() == "PostGameAd"; ++frame) Step();
    EXPECT_EQ(ActiveScene(), "Over");
    // Half the bags, rounded down by the integer division: 7 bags would pay 3 coins. The balance
    // has to start at zero for this to hold.
    EXPECT_EQ(CoinBalance::Load(), GameSession::bagsCollectedThisRun / 2) << "the lost run's coins";
    EXPECT_EQ(Events("Coins").size(), 1u);
    EXPECT_EQ(Events("Level finished").size(), 1u);
}

TEST_F(ReviveManagerTest, TheObjectiveHookDecidesWhenPluggedIn) {
    GameSession::bagsCollectedThisRun = 0;
    // No bag was collected, so the count alone would say no, as in the OneShort case. The
    // continued run shows that the hook's answer is the one used.
    revive->objectiveComplete = [] { return true; };
    Catch();
    Run(3.1);
    revive->Cancel();
    EXPECT_EQ(*continued, 1);
}

TEST_F(ReviveManagerTest, AVideoFinishingAfterGivingUpDoesNotRevive) {
    Catch();
    Run(3.1);
    adsInitializer->chose(AdsInitializer::RewardRevive);
    ASSERT_TRUE(adsInitializer->ShowAdvideo());
    // Giving up comes while the video is still running. ShowAd is then called directly, standing
    // for a reward that arrives late, and has to be ignored.
    revive->Cancel();
    revive->ShowAd();
    revive->Cancel();
    EXPECT_EQ(*revived, 0);
    EXPECT_EQ(Events("Revive - cancel").size(), 1u) << "a second give-up does nothing";
    // A catch while the menu loads makes no new offer.
    Catch();
    EXPECT_FALSE(revive->IsReviveMenuOpened());
}

TEST_F(ReviveManagerTest, MoreEyesWindowGivesThreeEyesForAWatchedVideo) {
    revive->OpenWindow();
    EXPECT_TRUE(revive->isOpen2);
    EXPECT_TRUE(moreEyes->gameObject().activeSelf());
    WatchVideo(AdsInitializer::RewardMoreEyes, true);
    // Three eyes on top of none: the skipped case below shows that the count starts at zero.
    EXPECT_EQ(EyesManager::Instance()->GetAvailableEyes(), 3);
    EXPECT_GE(*eyesChanged, 1);
    EXPECT_FALSE(revive->isOpen2);
    EXPECT_FALSE(moreEyes->gameObject().activeSelf());
    EXPECT_GE(*inputEnabled, 1) << "closing resumes the game";
}

TEST_F(ReviveManagerTest, MoreEyesWindowSkippedOrClosedGivesNothing) {
    revive->OpenWindow();
    WatchVideo(AdsInitializer::RewardMoreEyes, false);
    // A skipped video leaves the window open for another try. It takes Close1 to put it away.
    EXPECT_TRUE(revive->isOpen2);
    EXPECT_EQ(EyesManager::Instance()->GetAvailableEyes(), 0);
    revive->Close1();
    EXPECT_FALSE(revive->isOpen2);
    EXPECT_FALSE(moreEyes->gameObject().activeSelf());
    revive->ShowAd1(); // a late reward for a closed window
    EXPECT_EQ(EyesManager::Instance()->GetAvailableEyes(), 0);
}

TEST_F(ReviveManagerTest, OfflineTheMoreEyesOfferBecomesTheInternetNotice) {
    Application::SetInternetReachable(false);
    revive->OpenWindow();
    EXPECT_FALSE(revive->isOpen2);
    EXPECT_FALSE(moreEyes->gameObject().activeSelf());
    // The notice is the canvas given to InternetConnectionRequired in SetUp. The manager has no
    // field set for it here, but it both brings the notice up and closes it.
    EXPECT_TRUE(offline->gameObject().activeSelf());
    revive->CloseInternetWindow();
    EXPECT_FALSE(offline->gameObject().activeSelf());
}

} // namespace
