// The menu's coin video: 50 coins for a video watched to the end, paid once, then no
// video for an hour, also after a restart; without a video to show it says so and looks
// again every second.

#include "../frontend/FlowTestScene.h"

#include "engine/core/Log.h"
#include "engine/platform/GameClock.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Text.h"
#include "game/core/CoinBalance.h"
#include "game/core/PreferenceKeys.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/EncryptedValuesManager.h"
#include "game/progress/RewardedAdsManager.h"

using namespace ng;
using namespace std::chrono_literals;

namespace {

// Builds the coins window by hand on a set clock and works it through its own methods. Checks read
// the stored balance as well as the widgets, so a payment that shows but is not saved fails.
class RewardedAdsManagerTest : public test::FlowTestScene {
protected:
    static constexpr int StartingCoins = 10;

    RewardedAdsManager* window = nullptr;
    Text* nextVideoTime = nullptr;
    GameObject* watchButton = nullptr;
    GameObject* chinaOnly = nullptr;
    GameObject* notChina = nullptr;

    void SetUp() override {
        FlowTestScene::SetUp();
        // The clock moves when a test advances it, not with the frames that are run. That is why a
        // full 60 minutes is still expected after a video has played.
        GameClock::Set(GameClock::FromIsoUtc("2027-03-14T10:00:00Z").value());
        ads().videoSeconds = 1;
        // Saved before the menu opens, because the menu's loader reads the stored values then.
        CoinBalance::Save(StartingCoins);
        OpenMenu();
    }
    void TearDown() override {
        // Put back so that later tests do not inherit the set time.
        GameClock::UseSystemClock();
        FlowTestScene::TearDown();
    }

    // The coins window as the menu wires it, beside the menu's loader of the stored values;
    // opening the menu again is a restart when the session has been reset.
    void OpenMenu() {
        // Each load replaces the raw pointers of the fixture, so they refer to the newest menu. A
        // copy taken before a restart must not be used after it.
        Load([this](Scene& menu) {
            menu.CreateGameObject("EncryptedValuesManager")->AddComponent<EncryptedValuesManager>();
            GameObject* object = menu.CreateGameObject("RewardedAdsWindow");
            window = object->AddComponent<RewardedAdsManager>();
            nextVideoTime = menu.CreateGameObject("NextVideoTime", object)->AddComponent<Text>();
            watchButton = menu.CreateGameObject("WatchVideoButton", object);
            chinaOnly = menu.CreateGameObject("WinToGainCoinsChina", object);
            notChina = menu.CreateGameObject("WinToGainCoins", object);
            // The texts start the wrong way round, China's shown and the others hidden. The first
            // test can then tell that the window switched both.
            notChina->SetActive(false);
            window->nextVideoTime = Handle<Text>(nextVideoTime);
            window->watchVideoButton = Handle<GameObject>(watchButton);
            window->winToGainCoinsChinaObjects.emplace_back(chinaOnly);
            window->winToGainCoinsNotChinaObjects.emplace_back(notChina);
            window->rewardedAdsWindow = Handle<GameObject>(object);
        });
        window->ShowRewardedAdsWindow();
    }
    void Restart() {
        // The session goes first, so the new menu has to take its values from storage and not from
        // what was left in memory.
        GameSession::Reset();
        OpenMenu();
    }
    void WatchToTheEnd() {
        window->ShowRewardedVideo();
        // Longer than the one-second video, which leaves frames for the reward to be paid.
        Run(1.5);
    }
    bool ButtonShown() const { return watchButton->activeSelf(); }
    std::string AvailableIn(int minutes) const {
        return Localization::Get("RewardedVideoAvailableIn") + " " + std::to_string(minutes) + " " +
               Localization::Get("RewardedVideoAvailableIn2");
    }
};

TEST_F(RewardedAdsManagerTest, TheWindowOffersAVideoAndTheNotChinaTexts) {
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(nextVideoTime->text, "");
    EXPECT_FALSE(chinaOnly->activeSelf());
    EXPECT_TRUE(notChina->activeSelf());
}

TEST_F(RewardedAdsManagerTest, AWatchedVideoPaysFiftyOnceEvenIfReportedTwice) {
    WatchToTheEnd();
    window->OnRewardedAdResult(true); // the same success reported once more
    // 10 coins and 50 make 60. Paying the repeated report as well would give 110.
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 50);
    EXPECT_EQ(CoinsManager::Instance()->GetCoinsAvailable(), StartingCoins + 50);
    EXPECT_EQ(Events("Rewarded ad started").size(), 1u);
    EXPECT_EQ(Events("Rewarded ad finished").size(), 1u);
    EXPECT_FALSE(window->videoInProgress);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(nextVideoTime->text, AvailableIn(60));
}

TEST_F(RewardedAdsManagerTest, ASkippedVideoPaysNothingAndOffersItAgain) {
    window->ShowRewardedVideo();
    Run(0.5);
    ads().Skip();
    Step();
    EXPECT_EQ(CoinBalance::Load(), StartingCoins);
    EXPECT_EQ(Events("Rewarded ad closed").size(), 1u);
    // A skipped video does not start the hour, so the button is there at once.
    EXPECT_TRUE(ButtonShown());
    WatchToTheEnd();
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 50);
}

TEST_F(RewardedAdsManagerTest, TheNextVideoComesAnHourLater) {
    WatchToTheEnd();
    GameClock::Advance(std::chrono::duration_cast<std::chrono::seconds>(59min + 30s));
    window->ShowRewardedAdsWindow();
    EXPECT_FALSE(ButtonShown());
    // 30 seconds are left and the text counts whole minutes, so it says 0 while the button is
    // still hidden.
    EXPECT_EQ(nextVideoTime->text, AvailableIn(0));
    window->ShowRewardedVideo(); // a press that still arrives during the hour
    Run(1.5);
    EXPECT_FALSE(ads().IsShowing());
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 50);

    // 59 minutes 30 and another 30 seconds make exactly one hour, and at that moment the video is
    // already on offer.
    GameClock::Advance(30s);
    window->ShowRewardedAdsWindow();
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(nextVideoTime->text, "");
    WatchToTheEnd();
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 100);
}

TEST_F(RewardedAdsManagerTest, TheHourOutlivesARestart) {
    WatchToTheEnd();
    Restart();
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(nextVideoTime->text, AvailableIn(60));
    GameClock::Advance(std::chrono::duration_cast<std::chrono::seconds>(1h));
    Restart();
    EXPECT_TRUE(ButtonShown());
    WatchToTheEnd();
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 100);
}

TEST_F(RewardedAdsManagerTest, AStoredDateThatCannotBeReadMeansNow) {
    // Stored before the restart, since that is when the date is read again.
    Storage::Current().Obscured().SetString(ObscuredKeys::NextVideo, "14/03/2027 11:00");
    LogCapture log;
    Restart();
    window->ShowRewardedAdsWindow();
    EXPECT_TRUE(ButtonShown());
    // The window is shown twice, once by the restart and once here, but the unreadable date is
    // reported a single time.
    EXPECT_EQ(log.Count("cannot be read"), 1);
}

TEST_F(RewardedAdsManagerTest, OfflineTheWindowSaysSoAndLooksAgainEverySecond) {
    Application::SetInternetReachable(false);
    window->ShowRewardedAdsWindow();
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(nextVideoTime->text, Localization::Get("RewardedVideoUnavailable"));
    window->ShowRewardedVideo();
    // Long enough for two looks, one each second. Neither finds a video, and the earlier press
    // must not start one either.
    Run(2.5);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(CoinBalance::Load(), StartingCoins);
    EXPECT_TRUE(Events("Rewarded ad started").empty());

    Application::SetInternetReachable(true);
    // Slightly more than the one-second interval, so at least one look falls after the connection
    // is back. Nobody opens the window again in between.
    Run(1.1);
    EXPECT_TRUE(ButtonShown()) << "found on the next look";
    EXPECT_EQ(nextVideoTime->text, "");
    WatchToTheEnd();
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 50) << "a press while offline does not block the button";
}

} // namespace
