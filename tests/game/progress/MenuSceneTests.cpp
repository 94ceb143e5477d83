// The menu as the player meets it: built through the scene manager with its managers and
// windows, the streak paid as it opens, and its buttons working the windows with real
// clicks and keys.

#include "MenuTestScene.h"

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsInitializer.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/EncryptedValuesManager.h"
#include "game/progress/RewardedAdsManager.h"
#include "game/progress/Store.h"
#include "game/progress/StoreManager.h"
#include "game/progress/StorePages.h"
#include "game/progress/StreakManager.h"
#include "game/progress/TimeCheating.h"
#include "game/scenes/MenuScene.h"

using namespace ng;

namespace {

class MenuSceneTest : public test::MenuTestScene {
protected:
    void SetUp() override {
        MenuTestScene::SetUp();
        ads().videoSeconds = 1;
        RegisterMenuScene(services->scenes());
    }
    void OpenMenu() {
        services->scenes().LoadSceneNow("Menu");
        Step();
    }
    GameObject* Widget(std::string_view name) {
        GameObject* widget = FindInMenu(scene(), name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    bool Shown(std::string_view name) { return Widget(name)->activeInHierarchy(); }
    std::string TextOf(std::string_view name) { return Widget(name)->GetComponentInChildren<Text>(true)->text; }
    void ClickOn(std::string_view name) {
        GameObject* button = Widget(name);
        ASSERT_TRUE(button->activeInHierarchy()) << name;
        const ScreenRect rect = ScreenRectOf(*button, 1280, 720);
        input->SetMousePosition({rect.x + rect.width / 2, 720 - (rect.y + rect.height / 2)});
        input->ClickMouseButton(0);
        Run(0.1);
    }
    template <typename T>
    T* Manager(const char* name) {
        GameObject* object = scene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<T>() : nullptr;
    }
};

TEST_F(MenuSceneTest, TheMenuBuildsWithItsManagersAndWindowsAndPaysTheStreak) {
    OpenMenu();
    EXPECT_EQ(services->scenes().ActiveSceneName(), "Menu");
    EXPECT_NE(Manager<EncryptedValuesManager>("EncryptedValuesManager"), nullptr);
    EXPECT_NE(Manager<TimeCheating>("TimeCheating"), nullptr);
    EXPECT_NE(Manager<StreakManager>("StreakManager"), nullptr);
    EXPECT_NE(Manager<Store>("Store"), nullptr);
    EXPECT_NE(Manager<AdsInitializer>("AdsInitializer"), nullptr);
    EXPECT_NE(Manager<RewardedAdsManager>("RewardedAdsManager"), nullptr);
    auto* coins = Manager<CoinsManager>("CoinsManager");
    auto* store = Manager<StoreManager>("StoreManager");
    ASSERT_TRUE(coins && store);
    EXPECT_EQ(coins->STORE.Get(), &store->gameObject());

    for (std::string_view window : {MenuNames::StreakWindow, MenuNames::StoreWindow, MenuNames::SecondStoreWindow, MenuNames::CoinsWindow,
                                    std::string_view("VideoPanel")}) {
        EXPECT_FALSE(Shown(window)) << window;
    }
    ASSERT_TRUE(store->storeScroll);
    EXPECT_EQ(store->storeScroll->pages.size(), 12u) << "six main items, then six pages of rows";
    for (size_t row = 0; row < StoreCatalog::MapRowCount; ++row) {
        const bool bundle = row == 7 || row == 8;
        EXPECT_EQ(static_cast<bool>(store->Map1ButtonBuyWithCoins[row]), !bundle) << "map row " << row;
    }

    EXPECT_EQ(CoinBalance::Load(), 50) << "the first visit pays the daily reward";
    EXPECT_EQ(TextOf(MenuNames::CoinBalance), "50");
    EXPECT_EQ(TextOf(MenuNames::StreakCounter), "1");
    EXPECT_TRUE(Shown(MenuNames::PlayButton));
    EXPECT_TRUE(Shown(MenuNames::QuitButton));
}

TEST_F(MenuSceneTest, TheStoreWindowsCoinButtonBuys) {
    CoinBalance::Save(350);
    OpenMenu(); // 400 with today's streak
    ClickOn(MenuNames::StoreButton);
    ASSERT_TRUE(Shown(MenuNames::StoreWindow));
    EXPECT_EQ(TextOf(MenuNames::StoreBalance), "400");
    EXPECT_EQ(TextOf(MenuNames::StorePageLabel), "1 / 12");
    for (int page = 0; page < 7; ++page) ClickOn(MenuNames::StoreNextButton); // the Rat's row
    EXPECT_EQ(TextOf(MenuNames::StorePageLabel), "8 / 12");
    ClickOn("RatBuyWithCoins");
    EXPECT_EQ(CoinBalance::Load(), 0);
    EXPECT_EQ(TextOf(MenuNames::StoreBalance), "0");
    EXPECT_EQ(TextOf(MenuNames::CoinBalance), "0");
    EXPECT_TRUE(Shown("RatUnlocked"));
    EXPECT_FALSE(Shown("RatPadlock"));
    ASSERT_TRUE(StoredList());
    EXPECT_TRUE(StoredList()->at(7));

    input->Tap(KeyCode::Escape); // Back closes the window
    Run(0.1);
    EXPECT_FALSE(Shown(MenuNames::StoreWindow));
}

TEST_F(MenuSceneTest, TheStreakButtonOpensTheStreakWindow) {
    OpenMenu();
    ClickOn(MenuNames::StreakButton);
    ASSERT_TRUE(Shown(MenuNames::StreakWindow));
    EXPECT_EQ(TextOf(MenuNames::StreakWindowCounter), "1");
    EXPECT_EQ(TextOf(MenuNames::StreakReward), "50");
    EXPECT_TRUE(Shown(MenuNames::StreakSuccess));
    EXPECT_FALSE(Shown(MenuNames::StreakFail));
    ClickOn(MenuNames::StreakCloseButton);
    EXPECT_FALSE(Shown(MenuNames::StreakWindow));
    Run(1.2);
    EXPECT_TRUE(Widget(MenuNames::StreakIcon)->GetComponent<Image>()->enabled()) << "seen: no more blinking";
}

TEST_F(MenuSceneTest, TheGemsVideoPlaysInTheMenuAndPays) {
    OpenMenu();
    ClickOn(MenuNames::GemsButton);
    ASSERT_TRUE(Shown(MenuNames::SecondStoreWindow));
    ClickOn(MenuNames::GemsVideoButton);
    EXPECT_TRUE(Shown("VideoPanel")) << "the video covers the menu with its countdown";
    Run(1.2);
    EXPECT_FALSE(Shown("VideoPanel"));
    EXPECT_EQ(TextOf(MenuNames::GemsBalance), "5");
    EXPECT_EQ(TextOf(MenuNames::GemsCounter), "5");
}

TEST_F(MenuSceneTest, TheCoinsWindowPaysForAWatchedVideo) {
    OpenMenu();
    ClickOn(MenuNames::CoinsButton);
    ASSERT_TRUE(Shown(MenuNames::CoinsWindow));
    ClickOn(MenuNames::CoinsWatchButton);
    Run(1.2);
    EXPECT_EQ(CoinBalance::Load(), 100) << "the streak's 50 and the video's 50";
    EXPECT_EQ(TextOf(MenuNames::CoinBalance), "100");
    EXPECT_FALSE(Shown(MenuNames::CoinsWatchButton)) << "one an hour";
}

TEST_F(MenuSceneTest, OpeningAWindowClosesTheOthers) {
    OpenMenu();
    ClickOn(MenuNames::StreakButton);
    Manager<StoreManager>("StoreManager")->OpenStore();
    EXPECT_TRUE(Shown(MenuNames::StoreWindow));
    EXPECT_FALSE(Shown(MenuNames::StreakWindow));
}

TEST_F(MenuSceneTest, TheKeysReachTheSideMenuAndBackCloses) {
    OpenMenu();
    input->Tap(KeyCode::DownArrow); // selects Play, as on every screen of the game
    Run(0.1);
    input->Tap(KeyCode::RightArrow); // over to the streak, the nearest to the right
    Run(0.1);
    input->Tap(KeyCode::Return);
    Run(0.1);
    ASSERT_TRUE(Shown(MenuNames::StreakWindow));
    input->Tap(KeyCode::Escape);
    Run(0.1);
    EXPECT_FALSE(Shown(MenuNames::StreakWindow));
    EXPECT_EQ(services->scenes().ActiveSceneName(), "Menu");
}

} // namespace
