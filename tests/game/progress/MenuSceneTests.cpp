// The menu as the player meets it: built through the scene manager with its managers and
// windows, the streak paid as it opens, and its buttons working the windows with real
// clicks and keys.

#include "MenuScreenTest.h"

#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsInitializer.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/GameManager.h"
#include "game/frontend/MenuContentWindow.h"
#include "game/prefabs/OptionsPrefabs.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/EncryptedValuesManager.h"
#include "game/progress/RewardedAdsManager.h"
#include "game/progress/Store.h"
#include "game/progress/StoreManager.h"
#include "game/progress/StorePages.h"
#include "game/progress/StreakManager.h"
#include "game/progress/TimeCheating.h"

#include <fstream>

using namespace ng;

namespace {

using MenuSceneTest = test::MenuScreenTest;

// Starts with no stored coins and no earlier visit, so the balance of 50 and the streak of 1 come
// from this opening alone.
TEST_F(MenuSceneTest, TheMenuBuildsWithItsManagersAndWindowsAndPaysTheStreak) {
    OpenMenu();
    EXPECT_EQ(services->scenes().ActiveSceneName(), "Menu");
    EXPECT_NE(Manager<EncryptedValuesManager>("EncryptedValuesManager"), nullptr);
    EXPECT_NE(Manager<TimeCheating>("TimeCheating"), nullptr);
    EXPECT_NE(Manager<StreakManager>("StreakManager"), nullptr);
    EXPECT_NE(Manager<Store>("Store"), nullptr);
    EXPECT_NE(Manager<AdsInitializer>("AdsInitializer"), nullptr);
    EXPECT_NE(Manager<RewardedAdsManager>("RewardedAdsManager"), nullptr);
    EXPECT_NE(Manager<ChooseLevelManager>("ChooseLevelManager"), nullptr);
    EXPECT_NE(Manager<MenuContentWindow>("MenuContentWindow"), nullptr);
    EXPECT_NE(Manager<GameManager>("GameManager"), nullptr);
    auto* coins = Manager<CoinsManager>("CoinsManager");
    auto* store = Manager<StoreManager>("StoreManager");
    ASSERT_TRUE(coins && store);
    // Here the menu's own builder has to connect the coins manager to the store; purchases of list
    // items depend on that link.
    EXPECT_EQ(coins->STORE.Get(), &store->gameObject());

    // Every window in this list must exist but start hidden, so the player first sees the plain
    // menu with Play and Quit.
    for (std::string_view window : {MenuNames::StreakWindow, MenuNames::StoreWindow, MenuNames::SecondStoreWindow, MenuNames::CoinsWindow,
                                    std::string_view("VideoPanel"), MenuNames::ChooseLevelWindow, Prefabs::OptionsWindowName,
                                    MenuNames::WhatsNewWindow, MenuNames::CreditsWindow, MenuNames::QuitConfirmation}) {
        EXPECT_FALSE(Shown(window)) << window;
    }
    ASSERT_TRUE(store->storeScroll);
    EXPECT_EQ(store->storeScroll->pages.size(), 12u) << "six main items, then six pages of rows";
    for (size_t row = 0; row < StoreCatalog::MapRowCount; ++row) {
        // Rows 7 and 8 are bundles and have no coin button, so their slots in the array stay
        // empty. Code that walks the array has to allow for that.
        const bool bundle = row == 7 || row == 8;
        EXPECT_EQ(static_cast<bool>(store->Map1ButtonBuyWithCoins[row]), !bundle) << "map row " << row;
    }

    EXPECT_EQ(CoinBalance::Load(), 50) << "the first visit pays the daily reward";
    EXPECT_EQ(TextOf(MenuNames::CoinBalance), "50");
    EXPECT_EQ(TextOf(MenuNames::StreakCounter), "1");
    EXPECT_TRUE(Shown(MenuNames::PlayButton));
    EXPECT_TRUE(Shown(MenuNames::QuitButton));
}

// 350 saved plus the streak's 50 is exactly the Rat's price of 400, so the purchase must succeed
// and leave 0.
TEST_F(MenuSceneTest, TheStoreWindowsCoinButtonBuys) {
    CoinBalance::Save(350);
    OpenMenu(); // 400 with today's streak
    ClickOn(MenuNames::StoreButton);
    ASSERT_TRUE(Shown(MenuNames::StoreWindow));
    EXPECT_EQ(TextOf(MenuNames::StoreBalance), "400");
    EXPECT_EQ(TextOf(MenuNames::StorePageLabel), "1 / 12");
    // Seven clicks from page 1 lead to page 8. The six main items come first, which makes this the
    // second page of rows.
    for (int page = 0; page < 7; ++page) ClickOn(MenuNames::StoreNextButton); // the Rat's row
    EXPECT_EQ(TextOf(MenuNames::StorePageLabel), "8 / 12");
    ClickOn("RatBuyWithCoins");
    EXPECT_EQ(CoinBalance::Load(), 0);
    // The store window and the menu each have a balance label, and both must follow the purchase.
    EXPECT_EQ(TextOf(MenuNames::StoreBalance), "0");
    EXPECT_EQ(TextOf(MenuNames::CoinBalance), "0");
    EXPECT_TRUE(Shown("RatUnlocked"));
    EXPECT_FALSE(Shown("RatPadlock"));
    ASSERT_TRUE(StoredList());
    // Entry 7 is the Rat's place in the saved list, so the purchase outlasts the session and not
    // just the window.
    EXPECT_TRUE(StoredList()->at(7));

    input->Tap(KeyCode::Escape); // Back closes the window
    Run(0.1);
    EXPECT_FALSE(Shown(MenuNames::StoreWindow));
}

// A first visit counts as a streak kept, so the success part is up and the fail part is not. The
// counter and reward match what was paid on opening.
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
    // Runs on past the closing before looking, so an icon that still blinked would have had time
    // to switch off.
    Run(1.2);
    EXPECT_TRUE(Widget(MenuNames::StreakIcon)->GetComponent<Image>()->enabled()) << "seen: no more blinking";
}

// The video runs inside the menu scene: the panel is up right after the click and gone once it has
// played. The 5 gems must then show on both labels.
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
    // The video's reward is added to the 50 the streak had already paid, so both payments must
    // have reached the stored balance.
    EXPECT_EQ(CoinBalance::Load(), 100) << "the streak's 50 and the video's 50";
    EXPECT_EQ(TextOf(MenuNames::CoinBalance), "100");
    // The watch button disappears after the payment, which keeps a second video from being started
    // straight away.
    EXPECT_FALSE(Shown(MenuNames::CoinsWatchButton)) << "one an hour";
}

TEST_F(MenuSceneTest, OpeningAWindowClosesTheOthers) {
    OpenMenu();
    ClickOn(MenuNames::StreakButton);
    // The store is opened through its manager while the streak window is still up, so closing the
    // others has to be part of opening a window and not of clicking a button.
    Manager<StoreManager>("StoreManager")->OpenStore();
    EXPECT_TRUE(Shown(MenuNames::StoreWindow));
    EXPECT_FALSE(Shown(MenuNames::StreakWindow));
}

// Follows one trip by keyboard: the arrow moves the selection, Return presses the selected button,
// and Escape closes the window it opened.
TEST_F(MenuSceneTest, TheKeysReachTheSideMenuAndBackCloses) {
    OpenMenu();
    Run(0.1);
    // Play comes up selected, as the first control of every screen of the game.
    EXPECT_EQ(Selected(), Widget(MenuNames::PlayButton)->GetComponent<Selectable>());
    input->Tap(KeyCode::RightArrow); // over to the streak, the nearest to the right
    Run(0.1);
    input->Tap(KeyCode::Return);
    Run(0.1);
    ASSERT_TRUE(Shown(MenuNames::StreakWindow));
    input->Tap(KeyCode::Escape);
    Run(0.1);
    EXPECT_FALSE(Shown(MenuNames::StreakWindow));
    // Escape has closed the window and nothing more; the player is still in the menu.
    EXPECT_EQ(services->scenes().ActiveSceneName(), "Menu");
}

TEST_F(MenuSceneTest, TheFirstVisitSaysWhenChangesCannotBeKept) {
    OpenMenu();
    // The search returns null, so the notice is not even built when saving works. That differs
    // from the windows, which exist and are hidden.
    EXPECT_EQ(FindInMenu(scene(), MenuNames::StorageNotice), nullptr) << "a store that saves needs no notice";

    // A file stands where the data folder should be.
    Storage::Close();
    // The store is closed first so that the next opening has to open it again at the overridden
    // path. A plain file there cannot hold a database, so nothing can be saved.
    std::ofstream(data.Path() / "blocked") << "not a folder";
    DataFolder::SetOverride(data.Path() / "blocked");
    OpenMenu();
    ASSERT_NE(FindInMenu(scene(), MenuNames::StorageNotice), nullptr);
    EXPECT_TRUE(Shown(MenuNames::StorageNotice));
    EXPECT_EQ(TextOf(MenuNames::StorageNotice), Localization::Get("ChangesNotKept"));

    // The folder is still blocked for this second opening. The notice is missing because it was
    // already shown, not because saving works again.
    OpenMenu();
    EXPECT_EQ(FindInMenu(scene(), MenuNames::StorageNotice), nullptr) << "the player is told once";
}

} // namespace
