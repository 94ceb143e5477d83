// Rewarded videos in a level: the chosen reward is handed out only for a video watched
// to the end, once, and never to a component that is gone.

#include "../frontend/FlowTestScene.h"

#include "game/ads/AdsInitializer.h"
#include "game/ads/RewardedVideoPanel.h"
#include "engine/ui/Text.h"

using namespace ng;

namespace {

// Plays short rewarded videos in a loaded level and counts which reward callbacks AdsInitializer
// fires. Tests choose a kind and start the video through Watch, let time pass with Run, and
// compare the three counters with what that kind should give. Others break the sequence by
// skipping, going offline, destroying the component or choosing again, and the last one follows
// the countdown panel.
class AdsInitializerTest : public test::FlowTestScene {
protected:
    AdsInitializer* initializer = nullptr;
    int eyes = 0, revives = 0, sprints = 0;

    void SetUp() override {
        FlowTestScene::SetUp();
        // The Run times in the tests are picked around this length: less than 2 seconds is
        // mid-video, more is past its end.
        ads().videoSeconds = 2;
        Load([this](Scene& level) {
            initializer = level.CreateGameObject("AdsInitializer")->AddComponent<AdsInitializer>();
            initializer->onMoreEyesReward = [this] { ++eyes; };
            initializer->onReviveReward = [this] { ++revives; };
            initializer->onSprintReward = [this] { ++sprints; };
        });
    }
    // The kind has to be chosen before the video starts. The result tells whether one started at
    // all, which is false when offline.
    bool Watch(int kind) {
        initializer->chose(kind);
        return initializer->ShowAdvideo();
    }
};

TEST_F(AdsInitializerTest, InitialisesTheServiceWithTheRewardedPlacement) {
    EXPECT_TRUE(ads().IsInitialized());
    EXPECT_EQ(initializer->_adUnitId2, "Rewarded_Android");
}

// The counts are what each counter should hold after one full video of that kind.
struct RewardCase {
    const char* name;
    int kind;
    int eyes, revives, sprints;
};

class RewardKindTest : public AdsInitializerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardKindTest, AWatchedVideoGivesTheChosenRewardOnce) {
    const RewardCase& c = GetParam();
    ASSERT_TRUE(Watch(c.kind));
    EXPECT_EQ(ads().ShowingPlacement(), "Rewarded_Android");
    Run(1);
    EXPECT_EQ(eyes + revives + sprints, 0) << "nothing before the video ends";
    // 2.2 seconds have now passed in all, just beyond the 2-second video.
    Run(1.2);
    EXPECT_FALSE(ads().IsShowing());
    EXPECT_EQ(eyes, c.eyes);
    EXPECT_EQ(revives, c.revives);
    EXPECT_EQ(sprints, c.sprints);
    // Another second goes by to show that a finished video does not pay again.
    Run(1);
    EXPECT_EQ(eyes + revives + sprints, c.eyes + c.revives + c.sprints);
}

// Kinds 4 and 0 still play their video to the end, but none of the three callbacks may fire. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardKindTest,
                         ::testing::Values(RewardCase{"MoreEyes", 1, 1, 0, 0}, RewardCase{"Revive", 2, 0, 1, 0},
                                           RewardCase{"Sprint", 3, 0, 0, 1}, RewardCase{"StoreBalanceIsNotALevelReward", 4, 0, 0, 0},
                                           RewardCase{"Unknown", 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsInitializerTest, ASkippedVideoGivesNothing) {
    ASSERT_TRUE(Watch(AdsInitializer::RewardRevive));
    Run(0.5);
    ads().Skip();
    // Runs well past the point where the video would have ended by itself, so a late reward would
    // show up.
    Run(3);
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(initializer->RewardsGiven(), 0);
}

TEST_F(AdsInitializerTest, OfflineNoVideoStartsAndNothingIsGiven) {
    Application::SetInternetReachable(false);
    EXPECT_FALSE(Watch(AdsInitializer::RewardRevive));
    Run(1);
    EXPECT_EQ(revives, 0);
}

TEST_F(AdsInitializerTest, AVideoEndingAfterTheComponentIsGoneRewardsNobody) {
    ASSERT_TRUE(Watch(AdsInitializer::RewardMoreEyes));
    // The component goes while its video is still playing. From here `initializer` must not be
    // used, so only the fixture's own counter is checked.
    Destroy(&initializer->gameObject());
    Run(3);
    EXPECT_EQ(eyes, 0);
}

TEST_F(AdsInitializerTest, TheKindChosenLastIsTheOneRewarded) {
    initializer->chose(AdsInitializer::RewardMoreEyes);
    // Watch chooses again before showing, so the second choice replaces the first instead of
    // adding to it.
    ASSERT_TRUE(Watch(AdsInitializer::RewardSprint));
    Run(2.5);
    EXPECT_EQ(eyes, 0);
    EXPECT_EQ(sprints, 1);
}

TEST_F(AdsInitializerTest, VideoPanelShowsTheSecondsLeftAndSkips) {
    GameObject* panel = scene().CreateGameObject("VideoPanel");
    Text* countdown = scene().CreateGameObject("VideoCountdown", panel)->AddComponent<Text>();
    panel->SetActive(false);
    // The player sits on an object outside the panel it shows and hides, so switching the panel
    // off leaves the player's own object active.
    auto* player = scene().CreateGameObject("VideoPlayer")->AddComponent<RewardedVideoPanel>();
    player->panel = panel;
    player->countdownLabel = countdown;
    Step();
    EXPECT_FALSE(panel->activeSelf());

    ASSERT_TRUE(Watch(AdsInitializer::RewardRevive));
    Step();
    EXPECT_TRUE(panel->activeSelf());
    // Just under 2 seconds remain after one frame and about 0.8 after the next 1.2 seconds. The
    // labels "2" and "1" show that the fraction is not simply cut off.
    EXPECT_EQ(countdown->text, "2");
    Run(1.2);
    EXPECT_EQ(countdown->text, "1");
    player->Skip();
    Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(revives, 0);
}

} // namespace
