// The game-over screen after a lost run: half a coin per money bag, the panel of the
// mode, and where its buttons lead.

#include "ResultScreenTest.h"

#include "engine/input/Input.h"
#include "game/core/CoinBalance.h"
#include "game/progress/GameOverButtons.h"

using namespace ng;
namespace Names = ng::ResultNames;

namespace {

// Every test starts from a stored balance of 30, so a payment can be told apart from a balance
// that was merely reset.
class GameOverButtonsTest : public test::ResultScreenTest {
protected:
    static constexpr int StartingCoins = 30;

    void SetUp() override {
        ResultScreenTest::SetUp();
        CoinBalance::Save(StartingCoins);
    }
    // The screen pays and sends its events while it opens, so the session values a test cares
    // about must be set before this call.
    GameOverButtons& OpenGameOver() {
        Open("Over");
        GameOverButtons* screen = scene().FindObjectOfType<GameOverButtons>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
};

// The halving is an integer division: 5 bags pay 2 coins and 1 bag pays 0. The balance carries
// over between passes, 30, 32, 32, 32 and then 42, because each opening adds to what the last one
// stored.
TEST_F(GameOverButtonsTest, PaysHalfACoinPerBag) {
    const std::pair<int, int> bagsAndCoins[] = {{5, 2}, {1, 0}, {0, 0}, {20, 10}};
    int balance = StartingCoins;
    // Counts the "Coins" events expected so far. It stands at 1 after the 5 bags, stays there for
    // 1 and 0 bags, and reaches 2 with the 20 bags.
    size_t payments = 0;
    for (const auto& [bags, coins] : bagsAndCoins) {
        SCOPED_TRACE(bags);
        GameSession::bagsCollectedThisRun = bags;
        const GameOverButtons& screen = OpenGameOver();
        balance += coins;
        EXPECT_EQ(screen.coinsEarned, coins);
        EXPECT_EQ(screen.coinsTotal, balance);
        EXPECT_EQ(CoinBalance::Load(), balance);
        const auto paid = EventParams("Coins");
        if (coins > 0) {
            ++payments;
            ASSERT_EQ(paid.size(), payments);
            EXPECT_EQ(paid.back()["Earned"], coins);
        } else {
            EXPECT_EQ(paid.size(), payments) << "nothing paid, nothing sent";
        }
        // The earned amount is final as soon as the screen opens; its label is read after the
        // screen has run for a while.
        Run(1);
        EXPECT_EQ(TextOf(Names::CoinsEarned), std::to_string(coins));
    }
}

// The event describes the run from the session as it stands at the opening. A run time of 95.7 is
// sent as 95, cut off and not rounded to 96.
TEST_F(GameOverButtonsTest, SendsLevelFinishedAndFreesTheCursor) {
    // Locked beforehand, so the last check proves that the screen itself released the cursor.
    Input::SetCursorLocked(true);
    GameSession::enemy = Enemy::Charlie;
    GameSession::level = Level::Mansion;
    GameSession::difficulty = Difficulty::Easy;
    GameSession::runTime = 95.7f;
    GameSession::bagsCollectedThisRun = 4;
    OpenGameOver();
    const auto finished = EventParams("Level finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["Reason"], "Lost");
    EXPECT_EQ(finished[0]["Enemy"], "Charlie");
    EXPECT_EQ(finished[0]["Level"], "Mansion");
    EXPECT_EQ(finished[0]["Difficulty"], "Easy");
    EXPECT_EQ(finished[0]["Mode"], "STANDARD");
    EXPECT_EQ(finished[0]["Game duration"], 95);
    EXPECT_EQ(finished[0]["Bags collected"], 4);
    EXPECT_EQ(finished[0]["Eyes used"], false);
    EXPECT_FALSE(Input::IsCursorLocked());
}

// Exactly one of the two panels is up: Halloween mode has its own, and the other three modes
// tested share the normal one.
TEST_F(GameOverButtonsTest, ShowsThePanelOfTheMode) {
    const std::pair<Mode, bool> modes[] = {{Mode::HALLOWEEN, true}, {Mode::STANDARD, false}, {Mode::ENDLESS, false}, {Mode::PIXEL, false}};
    for (const auto& [mode, halloween] : modes) {
        SCOPED_TRACE(ToString(mode));
        GameSession::mode = mode;
        OpenGameOver();
        EXPECT_EQ(Shown(Names::PanelHalloween), halloween);
        EXPECT_EQ(Shown(Names::PanelNormal), !halloween);
    }
}

TEST_F(GameOverButtonsTest, TheButtonsLeadOn) {
    const struct {
        const char* button;
        const char* scene;
        bool openStore;
    } cases[] = {{Names::PlayAgainButton, "PostGameAd", false},
                 {Names::BackToMenuButton, "MenuLoader", false},
                 {Names::GoToStoreButton, "MenuLoader", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Both flags are set anew on each pass, so that one button's effect cannot pass for
        // another's. Only the store button may turn openStoreOnMenu on.
        GameSession::openStoreOnMenu = false;
        GameSession::fromLevel = true;
        OpenGameOver();
        Press(c.button);
        EXPECT_EQ(SceneAfterPress(), c.scene);
        EXPECT_EQ(GameSession::openStoreOnMenu, c.openStore);
        // Compared through string_view so that the text decides and not the address of the
        // characters.
        if (std::string_view(c.button) == Names::PlayAgainButton) {
            EXPECT_FALSE(GameSession::fromLevel) << "the stop starts the level again";
        }
    }
}

} // namespace
