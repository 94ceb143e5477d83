// The coin balance of the menu: what each payment and purchase does to the stored
// balance, the CoinsChanged it posts and the "Coins" events it sends.

#include "MenuTestScene.h"

#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/StoreManager.h"

using namespace ng;

namespace {

// Holds the two managers these tests drive and the record of CoinsChanged posts. The raw pointers
// are not owning: the components belong to the scene, and every OpenWith points them at newly
// built ones.
class CoinsManagerTest : public test::MenuTestScene {
protected:
    CoinsManager* coins = nullptr;
    StoreManager* store = nullptr;
    std::shared_ptr<std::vector<int32_t>> changed;

    // The balance is saved before the scene is built, because the manager takes its in-memory copy
    // while the menu opens. Recording starts after the opening, so a test sees just the posts its
    // own calls cause.
    void OpenWith(int32_t stored) {
        CoinBalance::Save(stored);
        Open([this](Scene& menu) {
            store = menu.CreateGameObject("StoreManager")->AddComponent<StoreManager>();
            coins = menu.CreateGameObject("CoinsManager")->AddComponent<CoinsManager>();
            // The store handle is wired by hand, as no menu builder does it here. Buying a list
            // item goes through it to mark the entry in StoreManager.
            coins->STORE = Handle<GameObject>(&store->gameObject());
        });
        changed = RecordInts(MessageIds::CoinsChanged);
    }
};

// One row per reward. The payment is a callable because each reward has its own method without an
// amount parameter.
struct RewardCase {
    const char* name;
    std::function<void(CoinsManager&)> pay;
    int32_t amount;
};

// A reward reloads the stored balance before adding to it. With 100 in memory and 120 in the
// store, the daily streak must give 120 + 50 = 170; adding to the copy in memory would give 150
// and lose the run's 20 coins.
TEST_F(CoinsManagerTest, EachRewardAddsToWhatTheResultsScreensStored) {
    const RewardCase cases[] = {
        {"daily streak", [](CoinsManager& m) { m.AddCoinsForDailyStreak(); }, 50},
        {"weekly streak", [](CoinsManager& m) { m.AddCoinsForWeeklyStreak(); }, 300},
        {"rewarded video", [](CoinsManager& m) { m.AddCoinsForRewardedAd(); }, 50},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWith(100);
        CoinBalance::Save(120); // a results screen paid a run while the menu was up
        c.pay(*coins);
        EXPECT_EQ(coins->GetCoinsAvailable(), 120 + c.amount);
        EXPECT_EQ(CoinBalance::Load(), 120 + c.amount);
        // One post per payment, and it carries the new total, not the amount added.
        EXPECT_EQ(*changed, std::vector<int32_t>{120 + c.amount});
        const auto events = Params("Coins");
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back()["Earned"], c.amount);
        EXPECT_FALSE(events.back().contains("Spent"));
    }
    // The sent events pile up over the three openings, whereas OpenWith replaces the CoinsChanged
    // record on each pass. That is why the loop looks at the last event and the total is checked
    // here.
    EXPECT_EQ(Params("Coins").size(), 3u);
}

// The call must leave no trace at all: same balance, no CoinsChanged and no "Coins" event.
TEST_F(CoinsManagerTest, TheConsentAnswerPaysNothing) {
    OpenWith(70);
    coins->AddCoinsForGDPR();
    EXPECT_EQ(coins->GetCoinsAvailable(), 70);
    EXPECT_TRUE(changed->empty());
    EXPECT_TRUE(Events("Coins").empty());
    EXPECT_EQ(coins->GetStreakDailyReward(), 50);
    EXPECT_EQ(coins->GetStreakWeeklyReward(), 300);
}

// A purchase subtracts from the copy in memory and writes the result over whatever is stored: 500
// - 100 = 400, not 900 - 100 = 800. This is the opposite of a reward, which reloads first.
TEST_F(CoinsManagerTest, SpendingTakesFromTheBalanceInMemory) {
    OpenWith(500);
    CoinBalance::Save(900); // purchases do not reload: the menu's own balance is spent
    coins->BuyProduct(100);
    EXPECT_EQ(CoinBalance::Load(), 400);
    EXPECT_EQ(*changed, std::vector<int32_t>{400});
    ASSERT_EQ(Params("Coins").size(), 1u);
    EXPECT_EQ(Params("Coins")[0]["Spent"], 100);
}

// The snapshot is set, not added: 500 becomes 42, not 542. Listeners are still told of the new
// total, but no event is sent since nothing was earned or spent.
TEST_F(CoinsManagerTest, ASnapshotReplacesTheBalance) {
    OpenWith(500);
    coins->SetCoinsFromSnapshot(42);
    EXPECT_EQ(coins->GetCoinsAvailable(), 42);
    EXPECT_EQ(CoinBalance::Load(), 42);
    EXPECT_EQ(*changed, std::vector<int32_t>{42});
    EXPECT_TRUE(Events("Coins").empty());
}

// A balance read back out of its range (a hand-made record, a hostile snapshot) is
// clamped with one log line, and a payment at the top saturates instead of wrapping round.
TEST_F(CoinsManagerTest, ABalanceOutOfRangeIsClampedAndPaymentsSaturate) {
    struct Case {
        const char* what;
        int32_t stored;
        int32_t afterDailyStreak;
        bool logged;
    };
    // -500 is clamped to 0, so the 50 coins give 50. 999,999,990 + 50 would pass the top and stops
    // at 999,999,999. INT32_MAX is clamped on reading, before the 50 is added, so the sum cannot
    // overflow.
    const Case cases[] = {
        {"below zero", -500, 50, true},
        {"just under the top", 999'999'990, 999'999'999, false},
        {"at the top", 999'999'999, 999'999'999, false},
        {"past the top", INT32_MAX, 999'999'999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture has to exist before the menu opens, because the out-of-range balance is read
        // during the opening.
        LogCapture log;
        OpenWith(c.stored);
        coins->AddCoinsForDailyStreak();
        EXPECT_EQ(coins->GetCoinsAvailable(), c.afterDailyStreak);
        EXPECT_EQ(CoinBalance::Load(), c.afterDailyStreak);
        // The comparison works both ways: a stored value inside the range must not be logged, even
        // when the payment on top of it saturates.
        EXPECT_EQ(log.Contains("\"COINS\" holds " + std::to_string(c.stored) + ", outside 0..999999999"), c.logged) << log.Text();
    }
    OpenWith(10);
    coins->SetCoinsFromSnapshot(-42);
    EXPECT_EQ(CoinBalance::Load(), 0) << "a snapshot's balance is held to the same range";
}

struct PurchaseCase {
    const char* productId;
    int32_t balance;
    bool bought;
    int32_t left;
    int listEntry; // set by the purchase itself; -1 for none
};

// The balances pin the prices. "trickortreat" takes exactly 100, "charlie" is refused at 299, and
// "CatGirl" leaves 1000 - 900 = 100. An unknown or empty id is refused however many coins there
// are.
TEST_F(CoinsManagerTest, BuyingNeedsThePriceAndAKnownProduct) {
    const PurchaseCase cases[] = {
        {"trickortreat", 100, true, 0, -1},  // exactly the balance
        {"charlie", 299, false, 299, -1},    // one short
        {"Rat", 400, true, 0, 7},
        {"CatGirl", 1000, true, 100, 36},
        {"sandbox", 599, false, 599, -1},
        {"nosuchthing", 5000, false, 5000, -1},
        {"", 5000, false, 5000, -1},
        {"hospital", 5000, false, 5000, -1}, // only a row accepts the short form
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.productId);
        // The store's list is a file that outlives a pass. Without this removal the entry bought
        // for "Rat" would still be found in the later cases that expect no list.
        std::filesystem::remove(SaveFile::PathFor("savedGame99.gd"));
        OpenWith(c.balance);
        EXPECT_EQ(coins->BuyIfPossible(c.productId), c.bought);
        EXPECT_EQ(CoinBalance::Load(), c.left);
        // A refused purchase posts nothing, so listeners are not told of a balance that did not
        // change.
        EXPECT_EQ(changed->size(), c.bought ? 1u : 0u);
        if (c.listEntry >= 0) {
            ASSERT_TRUE(StoredList());
            EXPECT_TRUE(StoredList()->at(static_cast<size_t>(c.listEntry)));
            // The purchase has to show both in the saved file and in the open store's own flags.
            EXPECT_TRUE(store->buy[static_cast<size_t>(c.listEntry)]);
        } else {
            EXPECT_FALSE(StoredList()) << "a main item is the caller's to record";
        }
    }
    // The first case bought "trickortreat", yet its session flag is not set: BuyIfPossible takes
    // the coins and leaves recording a main item to its caller.
    EXPECT_FALSE(GameSession::ownsTrickOrTreat.value_or(false));
}

// A value that is genuine under one key must not be accepted under another. The odd record is
// moved aside and the balance restarts at 0, while other records are untouched.
TEST_F(CoinsManagerTest, ATamperedBalanceIsKeptAsideOnceAndCountsAsNothing) {
    Obscured().SetInt("ENEMY_CHARLIE", 1);
    Obscured().SetInt("MODE_ENDLESS", 1);
    // Another record copied over the balance, as an edit of the database would do it.
    Statement copy = Storage::Current().Db().Prepare(
        "UPDATE obscured SET value = (SELECT value FROM obscured WHERE key = 'MODE_ENDLESS') WHERE key = 'COINS'");
    // COINS needs a row before the copy runs, since an UPDATE that matches no row changes nothing.
    CoinBalance::Save(10);
    ASSERT_TRUE(copy.Run());
    LogCapture log;
    Open([this](Scene& menu) { coins = menu.CreateGameObject("CoinsManager")->AddComponent<CoinsManager>(); });
    EXPECT_EQ(coins->GetCoinsAvailable(), 0);
    EXPECT_EQ(CoinBalance::Load(), 0);
    // The balance has been read more than once by now, but the record is set aside the first time
    // only.
    EXPECT_EQ(log.Count("kept it as 'COINS.tampered-"), 1) << log.Text();
    EXPECT_EQ(Obscured().GetInt("ENEMY_CHARLIE", 0), 1) << "owned content stays";

    coins->AddCoinsForDailyStreak();
    EXPECT_EQ(CoinBalance::Load(), 50) << "what is earned from then on is genuine";
    EXPECT_EQ(log.Count("kept it as"), 1);
}

} // namespace
