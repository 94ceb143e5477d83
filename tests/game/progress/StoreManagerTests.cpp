// The coin store: buying main and list items with coins, the rows the player sees, the
// bundle rules of the per-frame refresh, the openers, and the owned list on disk.

#include "MenuTestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/EncryptedValuesManager.h"
#include "game/progress/StoreButtonBuyWithCoins.h"
#include "game/progress/StoreManager.h"
#include "game/progress/StorePages.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MenuStoreWindow.h"

#include <fstream>

using namespace ng;

namespace {

// Runs the store window in a menu scene and checks a purchase where it is recorded: the coin
// balance, the GameSession flags, the obscured keys, the owned list file and the rows on screen.
// Main items such as Charlie live in flags and keys, list items such as Rat in the saved list,
// from which a per-frame refresh derives further entries and flags. Saved data must therefore be
// written before OpenStoreScene, and a Step is needed before a list purchase shows.
class StoreManagerTest : public test::MenuTestScene {
protected:
    StoreManager* store = nullptr;
    CoinsManager* coins = nullptr;
    std::shared_ptr<std::vector<std::string>> unlocked;

    // The balance is saved before the scene opens so that its components start with it. The
    // builder makes the StoreManager before BuildStoreWindow, which takes it by reference. The
    // unlocked recorder is replaced on each call and attached after the opening, so messages sent
    // during start-up are not in it.
    void OpenStoreScene(int32_t balance = 0) {
        CoinBalance::Save(balance);
        Open([this](Scene& menu) {
            menu.CreateGameObject("EncryptedValuesManager")->AddComponent<EncryptedValuesManager>();
            coins = menu.CreateGameObject("CoinsManager")->AddComponent<CoinsManager>();
            store = menu.CreateGameObject("StoreManager")->AddComponent<StoreManager>();
            coins->STORE = Handle<GameObject>(&store->gameObject());
            GameObject* root = menu.CreateGameObject("MainMenu");
            root->AddComponent<Canvas>();
            BuildStoreWindow(menu, root, *store);
        });
        unlocked = RecordTexts(MessageIds::ProductUnlocked);
    }
    GameObject* Part(std::string_view productId, std::string_view suffix) {
        GameObject* part = FindInMenu(scene(), std::string(productId) + std::string(suffix));
        EXPECT_NE(part, nullptr) << productId << suffix;
        return part;
    }
    // Demands that the three parts agree: the unlocked mark showing, the padlock and the coin
    // button gone. A half-updated row counts as not unlocked.
    bool ShowsUnlocked(std::string_view productId) {
        return Part(productId, MenuNames::UnlockedSuffix)->activeSelf() && !Part(productId, MenuNames::PadlockSuffix)->activeSelf() &&
               !Part(productId, MenuNames::BuyWithCoinsSuffix)->activeSelf();
    }
    static void StoreList(std::vector<bool> list) { ASSERT_TRUE(SaveFile::WriteBools(SaveFile::PathFor("savedGame99.gd"), list)); }
    // Builds a list of 38 flags by default with the given entries set. Entries must be below size,
    // as the index is not checked.
    static std::vector<bool> ListWith(std::initializer_list<size_t> owned, size_t size = 38) {
        std::vector<bool> list(size, false);
        for (size_t entry : owned) list[entry] = true;
        return list;
    }
};

// A balance of 100 against a price of 100 must go through and leave 0, so the comparison allows
// equality.
TEST_F(StoreManagerTest, TrickOrTreatForExactlyItsPrice) {
    OpenStoreScene(100);
    store->BuyWithCoins("trickortreat");
    EXPECT_EQ(CoinBalance::Load(), 0);
    EXPECT_EQ(*unlocked, std::vector<std::string>{"trickortreat"});
    EXPECT_EQ(GameSession::ownsTrickOrTreat, true);
    EXPECT_EQ(Obscured().GetInt("MODE_TRICK_OR_TREAT", 0), 1);
    EXPECT_TRUE(ShowsUnlocked("trickortreat"));
    EXPECT_FALSE(StoredList()) << "main items are not in the list";
}

// Rat costs 400 and is entry 7. The coins, the message and the file change inside BuyWithCoins,
// while the row follows in the next refresh; by then the Forest flag and key are set too.
TEST_F(StoreManagerTest, RatIsRecordedAtOnceAndShownFromTheNextFrame) {
    OpenStoreScene(400);
    store->BuyWithCoins("Rat");
    EXPECT_EQ(CoinBalance::Load(), 0);
    EXPECT_EQ(*unlocked, std::vector<std::string>{"Rat"});
    ASSERT_TRUE(StoredList());
    EXPECT_EQ(*StoredList(), ListWith({7}));
    EXPECT_FALSE(ShowsUnlocked("Rat"));
    Step();
    EXPECT_TRUE(ShowsUnlocked("Rat"));
    EXPECT_EQ(GameSession::ownsForest, true);
    EXPECT_EQ(Obscured().GetInt("Forest", 0), 1);
}

// 299 is one coin short of Charlie's 300. A refusal must leave no trace: no message, no file, and
// the Charlie flag still a known false.
TEST_F(StoreManagerTest, AShortBalanceBuysNothing) {
    OpenStoreScene(299);
    auto changed = RecordInts(MessageIds::CoinsChanged);
    store->BuyWithCoins("charlie");
    store->BuyWithCoins("Rat");
    Step();
    EXPECT_EQ(CoinBalance::Load(), 299);
    EXPECT_TRUE(unlocked->empty());
    EXPECT_TRUE(changed->empty());
    EXPECT_EQ(GameSession::ownsCharlie, false);
    EXPECT_FALSE(StoredList());
    EXPECT_FALSE(ShowsUnlocked("Rat"));
}

// The reward lifts 250 to at least the 300 needed. No Step follows it, so the button has to react
// to the message and not to a later frame.
TEST_F(StoreManagerTest, CoinButtonsAreLitOnlyWhileTheBalanceReachesThePrice) {
    OpenStoreScene(250);
    store->OpenStore(1); // Charlie, 300
    Step();
    auto* button = Part("charlie", MenuNames::BuyWithCoinsSuffix)->GetComponent<StoreButtonBuyWithCoins>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->button->interactable);
    EXPECT_EQ(button->coinLabel->text, "300");
    EXPECT_EQ(button->coinLabel->color, button->grey);
    coins->AddCoinsForRewardedAd();
    EXPECT_TRUE(button->button->interactable) << "CoinsChanged re-judges at once";
    EXPECT_EQ(button->coinLabel->color, button->yellow);
    EXPECT_EQ(button->coinImage->color, button->yellow);
}

// One saved list and the state the refresh should make of it. The flags are pointers to the
// session's optionals, so they are read after the scene has run, not when the table is built.
struct RefreshCase {
    const char* what;
    std::initializer_list<size_t> stored;
    std::initializer_list<size_t> ownedAfter; // list entries
    std::vector<std::optional<bool>*> flagsOwned;
    std::vector<std::optional<bool>*> flagsNotOwned;
    std::vector<const char*> rowsUnlocked;
};

// Entry 25 brings in 3 to 9 and 15; entry 24 brings in 0, 1, 2, 14 and 17 to 23. Entry 13 adds
// nothing to the list and sets the main item flags instead. A change to the bundle rules has to be
// matched here in entries, flags and rows.
TEST_F(StoreManagerTest, TheRefreshFollowsTheBundleRules) {
    auto* dog = &GameSession::ownsGoodBoy;
    auto* forest = &GameSession::ownsForest;
    auto* charlie = &GameSession::ownsCharlie;
    const std::vector<std::optional<bool>*> mainItems{&GameSession::ownsCharlie, &GameSession::ownsHospital, &GameSession::ownsEndless,
                                                      &GameSession::ownsTrickOrTreat, &GameSession::ownsDoubleTrouble};
    std::vector<std::optional<bool>*> allButDog = mainItems;
    allButDog.push_back(forest);
    std::vector<std::optional<bool>*> everything = allButDog;
    everything.push_back(dog);
    const RefreshCase cases[] = {
        {"a map row", {30}, {30}, {dog}, {forest, charlie}, {"Prisoner"}},
        {"the monsters bundle", {25}, {3, 4, 5, 6, 7, 8, 9, 15, 25}, {dog, charlie, forest}, {&GameSession::ownsHospital},
         {"Witch", "Eye"}},
        {"the levels bundle", {24}, {0, 1, 2, 14, 17, 18, 19, 20, 21, 22, 23, 24}, {dog, forest}, {charlie},
         {"forest", "snow", "v2", "School", "MonsterHospital", "MilitaryDistrict"}},
        {"the main items bundle without the Forest", {13}, {13}, everything, {}, {"charlie", "dog", "doubleenemy"}},
        // Owning the Forest clears the Good Boy it would have owed.
        {"the main items bundle with the Forest", {0, 13}, {0, 13}, allButDog, {dog}, {"charlie", "forest"}},
        {"the Good Boy row", {15}, {15}, {dog}, {forest}, {"dog"}},
        {"the snow level", {1}, {1}, {forest}, {dog}, {"snow"}},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Flags and keys outlive the scene, so what one case earned would count as owned in the
        // next. Session, keys and list file are therefore put back before the scene opens.
        GameSession::Reset();
        for (const auto& product : ObscuredKeys::OwnedProducts) Obscured().DeleteKey(product.key);
        Obscured().DeleteKey("Forest");
        StoreList(ListWith(c.stored));
        OpenStoreScene();
        Run(0.1);
        EXPECT_EQ(store->buy, ListWith(c.ownedAfter));
        ASSERT_TRUE(StoredList());
        EXPECT_EQ(*StoredList(), ListWith(c.ownedAfter)) << "what the refresh sets is saved";
        for (auto* flag : c.flagsOwned) EXPECT_EQ(*flag, true);
        for (auto* flag : c.flagsNotOwned) EXPECT_NE(*flag, true);
        for (const char* row : c.rowsUnlocked) EXPECT_TRUE(ShowsUnlocked(row)) << row;
        EXPECT_EQ(Obscured().GetInt("DOG", 0) == 1, GameSession::ownsGoodBoy == true) << "flag and key together";
        EXPECT_EQ(Obscured().GetInt("Forest", 0) == 1, GameSession::ownsForest == true);
    }
}

// Keys present at start become true flags and unlocked rows. A missing key becomes a known false
// rather than staying unknown, which matters to the item openers.
TEST_F(StoreManagerTest, OwnedMainItemsShowUnlockedWhenTheStoreStarts) {
    Obscured().SetInt("ENEMY_CHARLIE", 1);
    Obscured().SetInt("HOSPITAL_LEVEL", 1);
    OpenStoreScene();
    EXPECT_EQ(GameSession::ownsCharlie, true);
    EXPECT_EQ(GameSession::ownsEndless, false);
    EXPECT_TRUE(ShowsUnlocked("charlie"));
    EXPECT_TRUE(ShowsUnlocked("nightglass.hospital"));
    EXPECT_FALSE(ShowsUnlocked("endless"));
}

TEST_F(StoreManagerTest, TheHospitalsShortIdNamesItsRow) {
    OpenStoreScene();
    ASSERT_FALSE(ShowsUnlocked("nightglass.hospital"));
    store->SetProductAsPurchased("hospital");
    EXPECT_TRUE(ShowsUnlocked("nightglass.hospital"));
}

struct OpenerCase {
    const char* what;
    std::function<void(StoreManager&)> open;
    std::optional<bool>* flag;
    std::optional<bool> owned; // empty: not yet known
    bool opens;
    int page;
};

// An unknown flag keeps the store shut just as an owned one does. Page numbers count from 0 but
// the page objects from 1, so Double Trouble on page 5 is looked up as StorePage6.
TEST_F(StoreManagerTest, ItemOpenersOpenOnTheirPageOnlyForAKnownItemNotOwned) {
    const OpenerCase cases[] = {
        {"Charlie not owned", [](StoreManager& s) { s.OpenStoreCharlie(); }, &GameSession::ownsCharlie, false, true, 1},
        {"Charlie owned", [](StoreManager& s) { s.OpenStoreCharlie(); }, &GameSession::ownsCharlie, true, false, 0},
        {"Charlie not known", [](StoreManager& s) { s.OpenStoreCharlie(); }, &GameSession::ownsCharlie, std::nullopt, false, 0},
        {"Good Boy", [](StoreManager& s) { s.OpenStoreDog(); }, &GameSession::ownsGoodBoy, false, true, 0},
        {"Hospital", [](StoreManager& s) { s.OpenStoreHospital(); }, &GameSession::ownsHospital, false, true, 2},
        {"Endless", [](StoreManager& s) { s.OpenStoreEndless(); }, &GameSession::ownsEndless, false, true, 3},
        {"Trick or Treat", [](StoreManager& s) { s.OpenStoreTrickOrTreat(); }, &GameSession::ownsTrickOrTreat, false, true, 4},
        {"Double Trouble", [](StoreManager& s) { s.OpenStoreDoubleEnemy(); }, &GameSession::ownsDoubleTrouble, false, true, 5},
    };
    OpenStoreScene();
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.what);
        *c.flag = c.owned;
        c.open(*store);
        EXPECT_EQ(store->IsStoreOpen(), c.opens);
        if (c.opens) {
            EXPECT_EQ(store->storeScroll->CurrentPage(), c.page);
            EXPECT_TRUE(FindInMenu(scene(), "StorePage" + std::to_string(c.page + 1))->activeInHierarchy());
        }
        store->CloseStore();
        EXPECT_FALSE(store->IsStoreOpen());
        EXPECT_EQ(store->storeScroll->startingPage, 0) << "the next plain opening starts at the first page";
    }
}

// The flag is cleared when it is used; otherwise the next return to the menu would open the store
// again.
TEST_F(StoreManagerTest, OpeningFromTheResultsScreenHappensOnce) {
    GameSession::openStoreOnMenu = true;
    OpenStoreScene();
    EXPECT_TRUE(store->IsStoreOpen());
    EXPECT_FALSE(GameSession::openStoreOnMenu);
    Reopen();
    EXPECT_FALSE(store->IsStoreOpen());
}

struct ListFileCase {
    const char* what;
    std::vector<bool> stored;
    size_t sizeAfter;
};

// Ten entries grow to 38 with the new ones unowned, and forty stay forty. Buying entry 17 then
// rewrites the file, where entry 7 and, in the longer list, entry 39 must still be set.
TEST_F(StoreManagerTest, AnOlderOrNewerListIsReadWithoutLosingAnEntry) {
    const ListFileCase cases[] = {
        {"an older build's ten entries", ListWith({7}, 10), 38},
        {"a newer build's forty", ListWith({7, 39}, 40), 40},
    };
    for (const ListFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoreList(c.stored);
        OpenStoreScene(500);
        ASSERT_EQ(store->buy.size(), c.sizeAfter);
        // The length test comes first because the ten-entry list has nothing to read from index 10
        // on.
        for (size_t i = 0; i < c.sizeAfter; ++i) EXPECT_EQ(store->buy[i], i < c.stored.size() && c.stored[i]) << i;
        store->BuyWithCoins("MonsterHospital");
        ASSERT_TRUE(StoredList());
        EXPECT_EQ(StoredList()->size(), c.sizeAfter);
        EXPECT_TRUE(StoredList()->at(17));
        EXPECT_TRUE(StoredList()->at(7));
        EXPECT_EQ(StoredList()->back(), c.stored.size() == 40);
    }
}

// The unreadable file is kept under a name with a further ending, so the folder is searched by
// prefix. The store carries on with nothing owned, and the next purchase writes a fresh list under
// the usual name.
TEST_F(StoreManagerTest, ADamagedListLeavesTheSceneListAndIsKeptAside) {
    std::ofstream(SaveFile::PathFor("savedGame99.gd"), std::ios::binary) << "not a list at all";
    OpenStoreScene(400);
    EXPECT_EQ(store->buy, ListWith({}));
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        keptAside = keptAside || entry.path().filename().string().starts_with("savedGame99.gd.damaged-");
    }
    EXPECT_TRUE(keptAside);
    store->BuyWithCoins("Rat");
    EXPECT_EQ(*StoredList(), ListWith({7}));
}

TEST_F(StoreManagerTest, TheErrorShowsForThreeSeconds) {
    OpenStoreScene();
    store->error();
    EXPECT_TRUE(store->dd->activeSelf());
    Run(2.9);
    EXPECT_TRUE(store->dd->activeSelf());
    Run(0.2);
    EXPECT_FALSE(store->dd->activeSelf());
}

// Four calls leave two Buy events. ProductId carries a bool here: false in the first event and
// true in the second, which follows map(2).
TEST_F(StoreManagerTest, TheHospitalV2PurchaseIsReported) {
    OpenStoreScene();
    store->buyid("snow");
    store->buyid("v2");
    store->map(2);
    store->buyid("v2");
    const auto events = Params("Buy");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["ProductId"], false);
    EXPECT_EQ(events[1]["ProductId"], true);
    EXPECT_EQ(events[1]["Coins"], true);
}

} // namespace
