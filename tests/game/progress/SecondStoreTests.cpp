// The second store: its balance earned by watching videos (a few a day, counted in the
// character screen's file), shown in its texts, and the refusal when it does not cover
// an item.

#include "MenuTestScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsInitializer.h"
#include "game/progress/Store.h"

using namespace ng;

namespace {

// Builds a menu by hand with a Store, its texts and buttons, and an AdsInitializer whose reward
// callback is wired to the Store's AddVideoReward. A test may write save files first, then opens
// the store, plays videos through WatchVideo and checks fields, texts and files. The raw pointers
// are filled by the scene builder and point into the scene it built.
class SecondStoreTest : public test::MenuTestScene {
protected:
    Store* store = nullptr;
    AdsInitializer* adsInitializer = nullptr;
    Text *balance = nullptr, *menuBalance = nullptr, *error = nullptr;
    GameObject *video = nullptr, *later = nullptr;

    void SetUp() override {
        MenuTestScene::SetUp();
        ads().videoSeconds = 1;
    }
    void OpenStore() {
        Open([this](Scene& menu) {
            store = menu.CreateGameObject("Store")->AddComponent<Store>();
            GameObject* window = menu.CreateGameObject("SecondStoreWindow");
            store->cnvas = Handle<Canvas>(window->AddComponent<Canvas>());
            window->SetActive(false);
            balance = menu.CreateGameObject("Balance")->AddComponent<Text>();
            menuBalance = menu.CreateGameObject("MenuBalance")->AddComponent<Text>();
            error = menu.CreateGameObject("Error")->AddComponent<Text>();
            error->SetEnabled(false);
            video = menu.CreateGameObject("VideoButton");
            later = menu.CreateGameObject("Later");
            store->pricetext = Handle<Text>(balance);
            store->pricetext2 = Handle<Text>(menuBalance);
            store->error = Handle<Text>(error);
            store->buttonvideo = Handle<GameObject>(video);
            store->later = Handle<GameObject>(later);
            adsInitializer = menu.CreateGameObject("AdsInitializer")->AddComponent<AdsInitializer>();
            adsInitializer->onStoreBalanceReward = [this] { store->AddVideoReward(); };
        });
        Step();
    }
    // Needs the store to be open. The reward is chosen before the video is shown, so that its end
    // is credited to the store balance. Videos last one second here: 1.2 seconds reach the end,
    // while the skip comes at 0.3.
    void WatchVideo(bool toTheEnd) {
        adsInitializer->chose(AdsInitializer::RewardStoreBalance);
        ASSERT_TRUE(adsInitializer->ShowAdvideo());
        if (toTheEnd) {
            Run(1.2);
        } else {
            Run(0.3);
            ads().Skip();
            Run(0.1);
        }
    }
    static std::optional<int32_t> StoredBalance() { return SaveFile::ReadInt(SaveFile::PathFor("savedGame99949.gd")); }
    // The third number is how many videos are left today. The file is shared with the character
    // screen, so the store must write the other numbers back unchanged.
    static std::optional<std::vector<int32_t>> StoredCounters() { return SaveFile::ReadInts(SaveFile::PathFor("savedGame999.gd")); }
};

// Two full videos take the balance from 7 to 12 to 17 and the videos left from 2 to 1 to 0. The
// skipped one between them costs nothing, or the counter would have run out before the last video.
// Reopening then shows that both values come back from disk.
TEST_F(SecondStoreTest, EachWatchedVideoAddsFiveAndSpendsOneOfTodaysVideos) {
    ASSERT_TRUE(SaveFile::WriteInt(SaveFile::PathFor("savedGame99949.gd"), 7));
    OpenStore();
    EXPECT_EQ(store->myj, 7);
    EXPECT_EQ(balance->text, "7");
    EXPECT_TRUE(video->activeSelf());
    EXPECT_FALSE(later->activeSelf());

    WatchVideo(true);
    EXPECT_EQ(store->myj, 12);
    EXPECT_EQ(StoredBalance(), 12);
    EXPECT_EQ(StoredCounters(), (std::vector<int32_t>{1, 2, 1})) << "the character screen's defaults, one video spent";
    EXPECT_EQ(balance->text, "12");
    EXPECT_EQ(menuBalance->text, "12");

    WatchVideo(false);
    EXPECT_EQ(store->myj, 12) << "a skipped video gives nothing";

    WatchVideo(true);
    EXPECT_EQ(StoredBalance(), 17);
    EXPECT_EQ(StoredCounters(), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_FALSE(video->activeSelf()) << "no videos left today";
    EXPECT_TRUE(later->activeSelf());

    Reopen();
    Step();
    EXPECT_EQ(store->myj, 17);
    EXPECT_EQ(store->VideosLeftToday(), 0);
    EXPECT_FALSE(video->activeSelf());
}

// A one-entry file is filled up to {2, 2, 2} and the video leaves {2, 2, 1}. With four entries the
// third alone drops, and the extra 99 is kept rather than cut off.
TEST_F(SecondStoreTest, TheCharacterScreensChoicesSurviveTheReward) {
    // An older file with only the camera choice: the rest keeps the defaults.
    ASSERT_TRUE(SaveFile::WriteInts(SaveFile::PathFor("savedGame999.gd"), {2}));
    OpenStore();
    WatchVideo(true);
    EXPECT_EQ(StoredCounters(), (std::vector<int32_t>{2, 2, 1}));
    ASSERT_TRUE(SaveFile::WriteInts(SaveFile::PathFor("savedGame999.gd"), {1, 7, 2, 99}));
    Reopen();
    Step();
    WatchVideo(true);
    EXPECT_EQ(StoredCounters(), (std::vector<int32_t>{1, 7, 1, 99}));
}

// The checks at 2.9 and 3.1 seconds bracket the limit, and the red of the balance ends together
// with the message.
TEST_F(SecondStoreTest, ARefusalShowsTheErrorForThreeSeconds) {
    OpenStore();
    store->no();
    EXPECT_TRUE(error->enabled());
    EXPECT_EQ(balance->color, (Color{1, 0, 0, 1}));
    Run(2.9);
    EXPECT_TRUE(error->enabled());
    Run(0.2);
    EXPECT_FALSE(error->enabled());
    EXPECT_EQ(balance->color, Color::White());
}

TEST_F(SecondStoreTest, OpenShowsAndHidesTheWindow) {
    OpenStore();
    store->open(true);
    EXPECT_TRUE(store->cnvas->gameObject().activeInHierarchy());
    store->open(false);
    EXPECT_FALSE(store->cnvas->gameObject().activeInHierarchy());
}

} // namespace
