// The advert facade of the screens outside a level: a video is offered only when one can
// be shown, its answer comes exactly once, and the facade lives on across scene loads.

#include "../frontend/FlowTestScene.h"

#include "engine/audio/AudioManager.h"
#include "game/ads/AdsManager.h"

#include <optional>
#include <vector>

using namespace ng;

namespace {

// Holds one manager and the answers it gives. The tests ask for videos through Show(), let time
// pass with Run() and then compare the recorded answers.
class AdsManagerTest : public test::FlowTestScene {
protected:
    AdsManager* manager = nullptr;
    // One entry per callback call, in order of arrival: the size shows how often the manager
    // answered, the values show what it said.
    std::vector<bool> answers;

    void SetUp() override {
        FlowTestScene::SetUp();
        // With two seconds, Run(1) stops inside a video and Run(2.5) goes past its end. The tests
        // below rely on both, so a new length means new run times.
        ads().videoSeconds = 2;
        Load([](Scene&) {});
        manager = AdsManager::Instance();
    }
    void Show() {
        // The callback writes into the fixture through this, so it may run only while the test
        // object lives.
        manager->ShowRewardedAd([this](bool success) { answers.push_back(success); });
    }
};

TEST_F(AdsManagerTest, AVideoIsAvailableOnlyWhileTheInternetIs) {
    EXPECT_TRUE(ads().IsInitialized()) << "the facade starts the service";
    EXPECT_TRUE(manager->IsRewardedAdAvailable());
    Application::SetInternetReachable(false);
    EXPECT_FALSE(manager->IsRewardedAdAvailable());
}

struct AnswerCase {
    const char* name;
    bool online;
    bool skip;
    bool success;
};

// Named by the case in failure messages.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class AdsManagerAnswerTest : public AdsManagerTest, public ::testing::WithParamInterface<AnswerCase> {};

// Watched: no answer at 1 s, true by 3 s. Skipped: false as soon as Skip() is called at 1 s.
// Offline: false although no video runs. The last Run(3) gives a second, wrong answer time to
// appear.
TEST_P(AdsManagerAnswerTest, TheCallbackHearsHowTheVideoEndedOnce) {
    const AnswerCase& c = GetParam();
    Application::SetInternetReachable(c.online);
    Show();
    Run(1);
    if (c.skip) ads().Skip();
    EXPECT_EQ(answers.size(), c.online && !c.skip ? 0u : 1u) << "an answer only once the video ends";
    Run(2);
    // Stops the test on a wrong count, because the next line would otherwise read from an empty
    // list.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.success);
    Run(3);
    EXPECT_EQ(answers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Endings, AdsManagerAnswerTest,
                         ::testing::Values(AnswerCase{"WatchedToTheEnd", true, false, true}, AnswerCase{"Skipped", true, true, false},
                                           AnswerCase{"Offline", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal must not disturb the running video. The second request adds false before any time
// passes, and the first still adds true once its two seconds are over, which gives {false, true}.
TEST_F(AdsManagerTest, ASecondRequestWhileAVideoPlaysHearsNoAtOnce) {
    Show();
    Show();
    ASSERT_EQ(answers, std::vector<bool>{false});
    Run(2.5);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(AdsManagerTest, AVideoEndingAfterASceneLoadStillAnswers) {
    Show();
    // The load is requested while the video still has its full length to go, so the answer has to
    // arrive in the new scene.
    services->scenes().LoadScene("Menu");
    Run(2.5);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_EQ(AdsManager::Instance(), manager) << "kept across the load";
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, ThereAreNoInterstitials) {
    EXPECT_FALSE(manager->IsInterstitialAdAvailable());
    // An empty optional differs from false, so the check also fails if the callback is not called
    // before the method returns.
    std::optional<bool> answer;
    manager->ShowInterstitialAdIfAvailable([&](bool success) { answer = success; });
    EXPECT_EQ(answer, false);
}

TEST_F(AdsManagerTest, TheBannerAndTheMusicGoToTheirServices) {
    manager->ShowBannerTop();
    EXPECT_TRUE(ads().IsBannerShown());
    manager->HideBanner();
    EXPECT_FALSE(ads().IsBannerShown());
    manager->ShowBanner();
    EXPECT_TRUE(ads().IsBannerShown());
    manager->MuteMusic();
    EXPECT_TRUE(AudioManager::Current().IsMuted());
    manager->UnMuteMusic();
    EXPECT_FALSE(AudioManager::Current().IsMuted());
}

TEST_F(AdsManagerTest, InitReportsOnlyAZoneListThatRanOut) {
    manager->Init();
    EXPECT_TRUE(Events("No interstitial ad available").empty());
    EXPECT_TRUE(Events("No rewarded ad available").empty());
    // An index equal to ZoneCount stands past the last zone. The two indices are moved one after
    // the other to show that each list reports for itself.
    manager->interstitialIndex = AdsManager::ZoneCount;
    manager->Init();
    EXPECT_EQ(Events("No interstitial ad available").size(), 1u);
    EXPECT_TRUE(Events("No rewarded ad available").empty());
    manager->rewardedIndex = AdsManager::ZoneCount;
    manager->Init();
    EXPECT_EQ(Events("No rewarded ad available").size(), 1u);
}

} // namespace
