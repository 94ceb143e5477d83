// The results screen after an escape: the coins a win pays (doubled on the first win of
// the day), the best times and the endless best score it keeps, the Hospital it unlocks
// once, the double-coins video and where its buttons lead.

#include "ResultScreenTest.h"

#include "engine/platform/Localization.h"
#include "engine/platform/Storage.h"
#include "engine/ui/RectLayout.h"
#include "game/core/CoinBalance.h"
#include "game/core/PreferenceKeys.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/progress/Score.h"
#include "game/progress/ScoreDetails.h"

using namespace ng;
using namespace std::chrono_literals;
namespace Names = ng::ResultNames;

namespace {

// Opens the results screen on a prepared GameSession and reads back what the win left behind:
// Score fields, texts, the stored balance and preferences, and the events sent. A test sets the
// session and stored values first and then calls OpenResults, because pay and records are settled
// as the screen opens. Session, storage and clock live outside the scene, so a second OpenResults
// sees what the first one wrote; several tests use this to play wins in a row.
class ScoreTest : public test::ResultScreenTest {
protected:
    static constexpr int StartingCoins = 100;

    void SetUp() override {
        ResultScreenTest::SetUp();
        CoinBalance::Save(StartingCoins);
        // Owned, so that only the tests about the unlock see its panel.
        GameSession::ownsHospital = true;
    }
    Score& OpenResults() {
        Open("Win");
        Score* score = scene().FindObjectOfType<Score>();
        EXPECT_NE(score, nullptr);
        return *score;
    }
    PreferenceStore& Preferences() { return Storage::Current().Preferences(); }
    int StoredLastWinDay() { return Preferences().GetInt(PreferenceKeys::LastWinDay, 0); }
};

// One finished run and the pay it should bring. coinsEarned is the final amount, after pumpkins,
// halving and the first-win doubling; the starting balance is not part of it.
struct CoinsCase {
    const char* name;
    Mode mode;
    Difficulty difficulty;
    Enemy enemy;
    int pumpkinCounter;
    int bags;
    bool wonEarlierToday;
    int coinsEarned;
};

// Named by the case in failure messages.
void PrintTo(const CoinsCase& c, std::ostream* out) { *out << c.name; }

class ScoreCoinsTest : public ScoreTest, public ::testing::WithParamInterface<CoinsCase> {};

// Follows one payment to the places where it shows. The first case starts at 100, earns 40 and
// must end at 140, with one Coins event and today stored as the last win.
TEST_P(ScoreCoinsTest, PaysTheRunsCoinsAndCountsThemUp) {
    const CoinsCase& c = GetParam();
    GameSession::mode = c.mode;
    GameSession::difficulty = c.difficulty;
    GameSession::enemy = c.enemy;
    GameSession::pumpkinCounter = c.pumpkinCounter;
    GameSession::bagsCollectedThisRun = c.bags;
    const int today = Today.DayOfYear();
    const int lastWin = c.wonEarlierToday ? today : today - 1;
    Preferences().SetInt(PreferenceKeys::LastWinDay, lastWin);

    const Score& score = OpenResults();
    EXPECT_EQ(score.coinsEarned, c.coinsEarned);
    EXPECT_EQ(score.coinsTotal, StartingCoins + c.coinsEarned);
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + c.coinsEarned);
    const auto paid = EventParams("Coins");
    if (c.coinsEarned > 0) {
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0]["Earned"], c.coinsEarned);
    } else {
        EXPECT_TRUE(paid.empty());
    }
    // The badge and the stored day are judged against the multiplier the screen used, while the
    // amount is judged against the table. A multiplier of 2 without the day being stored would let
    // the next win double again.
    const bool firstWin = score.firstWinMultiplier == 2;
    EXPECT_EQ(Shown(Names::FirstWinBonus), firstWin);
    // A win that pays nothing, or a Sandbox win, leaves the first-win bonus for later.
    EXPECT_EQ(StoredLastWinDay(), firstWin ? today : lastWin);
    Run(2);
    EXPECT_EQ(TextOf(Names::CoinsEarned), std::to_string(c.coinsEarned));
}

// Normal pays 20, or 40 when doubled. The Halloween pair is 12 times 3 pumpkins, 36, and 72 when
// doubled. Endless pays half the bags with the fraction dropped: 7 gives 3 and 1 gives 0. Sandbox
// pays half of 30 and gets no doubling, though no win was stored for that day.
INSTANTIATE_TEST_SUITE_P(
    Runs, ScoreCoinsTest,
    ::testing::Values(CoinsCase{"FirstNormalWinOfTheDay", Mode::STANDARD, Difficulty::Normal, Enemy::Daruro, 1, 20, false, 40},
                      CoinsCase{"SecondNormalWinOfTheDay", Mode::STANDARD, Difficulty::Normal, Enemy::Daruro, 1, 20, true, 20},
                      CoinsCase{"HalloweenEasyThreePumpkinsFirst", Mode::HALLOWEEN, Difficulty::Easy, Enemy::Daruro, 3, 12, false, 72},
                      CoinsCase{"HalloweenEasyThreePumpkinsSecond", Mode::HALLOWEEN, Difficulty::Easy, Enemy::Daruro, 3, 12, true, 36},
                      CoinsCase{"EndlessOneBagPaysNothing", Mode::ENDLESS, Difficulty::Normal, Enemy::Daruro, 1, 1, false, 0},
                      CoinsCase{"EndlessSevenBags", Mode::ENDLESS, Difficulty::Normal, Enemy::Daruro, 1, 7, true, 3},
                      CoinsCase{"SandboxHalfTheBagsNoBonus", Mode::STANDARD, Difficulty::Hard, Enemy::Sandbox, 1, 30, false, 15}),
    [](const auto& info) { return std::string(info.param.name); });

// The default run pays 20, so 40 means that the bonus applied. The first call stores the day,
// which is why the second, with the clock unmoved, gets the plain amount.
TEST_F(ScoreTest, TheFirstWinBonusComesBackTheNextDayAndComparesOnlyTheDayOfTheYear) {
    EXPECT_EQ(OpenResults().coinsEarned, 40);
    EXPECT_EQ(OpenResults().coinsEarned, 20);
    GameClock::SetToday(Today.AddDays(1));
    EXPECT_EQ(OpenResults().coinsEarned, 40);
    // A year on, the same day of the year counts as the day already paid.
    GameClock::SetToday(Today.AddDays(1 + 365));
    // Adding 365 days lands on the same day of the year only if the starting year is not a leap
    // year. Were the fixture's date moved into one, the next check would mean nothing.
    ASSERT_EQ(GameClock::Today().DayOfYear(), Today.AddDays(1).DayOfYear());
    EXPECT_EQ(OpenResults().coinsEarned, 20);
}

// One bag halves to 0 coins, so there is nothing for a video to double and the day is not marked
// as paid. The standard win after it must then still get the doubled 20.
TEST_F(ScoreTest, AnEndlessRunWithOneBagKeepsTheFirstWinBonusForTheNextWin) {
    GameSession::mode = Mode::ENDLESS;
    GameSession::bagsCollectedThisRun = 1;
    OpenResults();
    EXPECT_FALSE(Shown(Names::DoubleCoinsButton));
    GameSession::mode = Mode::STANDARD;
    EXPECT_EQ(OpenResults().coinsEarned, 40);
}

struct BestTimeCase {
    const char* name;
    Level level;
    Difficulty difficulty;
    Enemy enemy;
    float storedBest; // 0: none stored
    float runTime;
    const char* key;
    float bestAfter;
};

// Named by the case in failure messages.
void PrintTo(const BestTimeCase& c, std::ostream* out) { *out << c.name; }

class ScoreBestTimeTest : public ScoreTest, public ::testing::WithParamInterface<BestTimeCase> {};

TEST_P(ScoreBestTimeTest, KeepsTheFasterTimeUnderTheMansionKey) {
    const BestTimeCase& c = GetParam();
    GameSession::level = c.level;
    GameSession::difficulty = c.difficulty;
    GameSession::enemy = c.enemy;
    GameSession::runTime = c.runTime;
    // With 0 the key is left out altogether, so a first escape is tested against a missing
    // preference rather than a stored zero, which no run could beat.
    if (c.storedBest > 0) Preferences().SetFloat(c.key, c.storedBest);

    const Score& score = OpenResults();
    EXPECT_FLOAT_EQ(Preferences().GetFloat(c.key, -1), c.bestAfter);
    EXPECT_FLOAT_EQ(score.bestTime, c.bestAfter);
    // Exact float comparison works because both members come from the same literal in the table
    // when the run wins. A first escape counts as a new best too.
    const bool beaten = c.bestAfter == c.runTime;
    EXPECT_EQ(score.newBest, beaten);
    EXPECT_EQ(Shown(Names::NewBest), beaten);
    EXPECT_EQ(TextOf(Names::CurrentTime), Localization::Format("YouEscapedIn", {{"time", Score::FormatTime(c.runTime)}}));
    EXPECT_EQ(TextOf(Names::BestTime), Localization::Get("YouEscapedInBestTime") + " " + Score::FormatTime(c.bestAfter));
    EXPECT_TRUE(Shown("NormalPanel"));
    EXPECT_FALSE(Shown("EndlessPanel"));
}

// The Hospital case expects a MANSION key, so a Hospital run competes with the Mansion times of
// its difficulty. Sandbox has a key of its own, which keeps its times out of the ordinary records.
INSTANTIATE_TEST_SUITE_P(
    Runs, ScoreBestTimeTest,
    ::testing::Values(
        BestTimeCase{"FirstEscape", Level::Mansion, Difficulty::Normal, Enemy::Daruro, 0, 125.5f, "MANSION_NORMAL_TIME", 125.5f},
        BestTimeCase{"SlowerKeepsTheBest", Level::Mansion, Difficulty::Normal, Enemy::Daruro, 100, 125.5f, "MANSION_NORMAL_TIME", 100},
        BestTimeCase{"FasterReplacesIt", Level::Mansion, Difficulty::Normal, Enemy::Daruro, 200, 125.5f, "MANSION_NORMAL_TIME", 125.5f},
        BestTimeCase{"HospitalIsFiledUnderTheMansion", Level::Hospital, Difficulty::Hard, Enemy::Charlie, 0, 80, "MANSION_HARD_TIME", 80},
        BestTimeCase{"SandboxKeepsItsOwn", Level::Mansion, Difficulty::Easy, Enemy::Sandbox, 0, 60, "MANSION_EASY_TIME_SANDBOX", 60}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays three runs against one stored best, so their order matters: 7 sets it, 5 leaves it at 7, 9
// raises it.
TEST_F(ScoreTest, AnEndlessRunRecordsTheMostBags) {
    GameSession::mode = Mode::ENDLESS;
    const std::string bags = " " + Localization::Get("MoneyBags");
    const struct {
        int bags;
        int bestAfter;
    } runs[] = {{7, 7}, {5, 7}, {9, 9}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.bags);
        GameSession::bagsCollectedThisRun = run.bags;
        const Score& score = OpenResults();
        EXPECT_EQ(Preferences().GetInt(PreferenceKeys::EndlessBestScore, -1), run.bestAfter);
        EXPECT_EQ(score.newBest, run.bags == run.bestAfter);
        EXPECT_TRUE(Shown("EndlessPanel"));
        EXPECT_FALSE(Shown("NormalPanel"));
        EXPECT_EQ(TextOf(Names::EndlessScore), Localization::Get("YourScore") + ": " + std::to_string(run.bags) + bags);
        EXPECT_EQ(TextOf(Names::EndlessBestScore), Localization::Get("YourBestScore") + ": " + std::to_string(run.bestAfter) + bags);
    }
    EXPECT_FALSE(Preferences().HasKey("MANSION_NORMAL_TIME")) << "an endless run has no time";
}

// ownsHospital is an optional with three states: unknown, not owned and owned. The first opening
// starts from unknown and shows the panel in place of the double-coins offer; the second finds the
// level owned and shows the offer and, within three seconds, the hint.
TEST_F(ScoreTest, TheFirstWinUnlocksTheHospitalOnce) {
    GameSession::ownsHospital.reset();
    OpenResults();
    EXPECT_TRUE(Shown(Names::HospitalUnlockedPanel));
    EXPECT_FALSE(Shown(Names::DoubleCoinsButton));
    EXPECT_EQ(GameSession::ownsHospital, true);
    EXPECT_EQ(Storage::Current().Obscured().GetInt(ObscuredKeys::HospitalLevel, 0), 1);
    Run(3);
    EXPECT_FALSE(Shown(Names::OnlyCoinsLeft)) << "no unlock hint under the Hospital's news";

    OpenResults();
    EXPECT_FALSE(Shown(Names::HospitalUnlockedPanel));
    EXPECT_TRUE(Shown(Names::DoubleCoinsButton));
    Run(3);
    EXPECT_TRUE(Shown(Names::OnlyCoinsLeft));

    // After a restart the stored flag says the same, whether or not the menu read it.
    GameSession::ownsHospital.reset();
    OpenResults();
    EXPECT_FALSE(Shown(Names::HospitalUnlockedPanel));
}

TEST_F(ScoreTest, TheHospitalPanelLeadsToTheHospitalOrCloses) {
    GameSession::ownsHospital.reset();
    OpenResults();
    Press(Names::HospitalLaterButton);
    EXPECT_FALSE(Shown(Names::HospitalUnlockedPanel));
    EXPECT_EQ(SceneAfterPress(), "Win");

    // The first opening has already unlocked the Hospital and stored that. An explicit false in
    // the session is a known answer, so the stored flag does not override it and the panel appears
    // again.
    GameSession::ownsHospital = false;
    OpenResults();
    GameSession::fromLevel = true;
    Press(Names::ContinueToHospitalButton);
    EXPECT_EQ(SceneAfterPress(), "PostGameAd");
    EXPECT_EQ(GameSession::level, Level::Hospital);
    EXPECT_FALSE(GameSession::fromLevel);
}

// Checks both what the event reports and what the session holds afterwards, which differ. The
// event must name the enemy of the run, Daruro, though the session is left with Charlie; the level
// reads Mansion in both, even for this Hospital run. The duration of 321.9 seconds is cut to 321,
// not rounded.
TEST_F(ScoreTest, SendsLevelFinishedAndLeavesTheSessionAsTheGameExpects) {
    GameSession::level = Level::Hospital;
    GameSession::difficulty = Difficulty::Hard;
    GameSession::runTime = 321.9f;
    GameSession::eyeUsedThisRun = true;
    OpenResults();
    const auto finished = EventParams("Level finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["Reason"], "Win");
    EXPECT_EQ(finished[0]["Enemy"], "Daruro");
    EXPECT_EQ(finished[0]["Level"], "Mansion");
    EXPECT_EQ(finished[0]["Difficulty"], "Hard");
    EXPECT_EQ(finished[0]["Mode"], "STANDARD");
    EXPECT_EQ(finished[0]["Game duration"], 321);
    EXPECT_EQ(finished[0]["Eyes used"], true);
    EXPECT_EQ(EventParams("Coins").size(), 1u);
    EXPECT_EQ(GameSession::level, Level::Mansion);
    EXPECT_EQ(GameSession::enemy, Enemy::Charlie);
}

struct PictureCase {
    Enemy enemy;
    const char* picture; // nullptr: none
};

// Goes through the whole list of pictures for each enemy, so a second picture left showing fails
// as well as a missing one.
TEST_F(ScoreTest, ShowsThePictureOfTheRunsMonster) {
    const PictureCase cases[] = {{Enemy::Daruro, "EnemyDaruro"}, {Enemy::Custom, "EnemyDaruro"}, {Enemy::Charlie, "EnemyCharlie"},
                                 {Enemy::Dog, "EnemyDog"},       {Enemy::Witch, "EnemyWitch"},  {Enemy::Eye, "EnemyEye"},
                                 {Enemy::Double, nullptr}};
    const char* pictures[] = {"EnemyDaruro", "EnemyCharlie", "EnemyDog", "EnemyWitch", "EnemySkeleton", "EnemyEye"};
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(ToString(c.enemy));
        GameSession::enemy = c.enemy;
        OpenResults();
        // The null test comes first because a string_view must not be built from a null pointer.
        // The view makes the comparison go by characters, not by address.
        for (const char* picture : pictures) EXPECT_EQ(Shown(picture), c.picture && std::string_view(c.picture) == picture) << picture;
    }
}

// Fractions are cut and whole hours dropped: 59.9 gives 00:59, 3725 seconds are 1 h 2 min 5 s and
// give 02:05, and 9999 are 2 h 46 min 39 s and give 46:39.
TEST_F(ScoreTest, FormatTimeWritesMinutesAndSecondsOnly) {
    const std::pair<float, const char*> cases[] = {{0, "00:00"}, {59.9f, "00:59"}, {125, "02:05"}, {3725, "02:05"}, {9999, "46:39"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Score::FormatTime(seconds), text) << seconds;
}

// The win pays 40 and the finished video another 40, taking the balance from 100 to 180 with one
// Coins event for each payment. The extra WatchAVideo calls, one during the video and one after
// the reward, must add nothing.
TEST_F(ScoreTest, AWatchedVideoDoublesTheCoinsOnce) {
    ads().videoSeconds = 1;
    Score& score = OpenResults();
    ASSERT_EQ(score.coinsEarned, 40);
    Press(Names::DoubleCoinsButton);
    Step();
    EXPECT_TRUE(Shown(Prefabs::HudNames::VideoPanel)) << "the video shows its countdown";
    score.WatchAVideo(); // a second press while it plays
    Run(1.5);
    EXPECT_FALSE(Shown(Prefabs::HudNames::VideoPanel));
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 80);
    EXPECT_EQ(score.coinsTotal, StartingCoins + 80);
    EXPECT_EQ(EventParams("Coins").size(), 2u);
    EXPECT_FALSE(Shown(Names::DoubleCoinsButton));
    Run(2);
    EXPECT_EQ(TextOf(Names::CoinsEarned), "80");
    score.WatchAVideo();
    Run(1.5);
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 80);
}

// The video is skipped half a second in. The 40 from the win stays, the offer is used up all the
// same, and videoRequested drops back to false.
TEST_F(ScoreTest, ASkippedVideoPaysNothing) {
    Score& score = OpenResults();
    Press(Names::DoubleCoinsButton);
    Run(0.5);
    Press(Prefabs::HudNames::VideoSkipButton);
    Run(1);
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 40);
    EXPECT_FALSE(Shown(Names::DoubleCoinsButton));
    EXPECT_FALSE(score.videoRequested);
}

TEST_F(ScoreTest, WithoutAnAdvertTheDoubleCoinsButtonStaysHidden) {
    Application::SetInternetReachable(false);
    Score& score = OpenResults();
    EXPECT_FALSE(Shown(Names::DoubleCoinsButton));
    score.WatchAVideo();
    Run(7);
    EXPECT_EQ(CoinBalance::Load(), StartingCoins + 40);
    EXPECT_EQ(EventParams("Coins").size(), 1u);
}

struct ButtonCase {
    const char* button;
    const char* scene;
    bool openStore;
};

TEST_F(ScoreTest, TheButtonsLeadOn) {
    const ButtonCase cases[] = {{Names::PlayAgainButton, "Loading", false},
                                {Names::BackToMenuButton, "MenuLoader", false},
                                {Names::GoToStoreButton, "MenuLoader", true}};
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        // The flag is what tells the menu and store buttons apart, as both lead to MenuLoader. It
        // outlives the scene, so it is lowered before each case.
        GameSession::openStoreOnMenu = false;
        OpenResults();
        Press(c.button);
        EXPECT_EQ(SceneAfterPress(), c.scene);
        EXPECT_EQ(GameSession::openStoreOnMenu, c.openStore);
    }
}

TEST_F(ScoreTest, TheKeysReachTheButtonsAndBackGoesToTheMenu) {
    OpenResults();
    input->Tap(KeyCode::Escape);
    Run(0.1);
    EXPECT_EQ(ActiveScene(), "MenuLoader");

    OpenResults();
    input->Tap(KeyCode::DownArrow);
    Run(0.1);
    for (int i = 0; i < 3; ++i) {
        input->Tap(KeyCode::LeftArrow);
        Run(0.1);
    }
    input->Tap(KeyCode::Return);
    Run(0.1);
    EXPECT_EQ(ActiveScene(), "Loading") << "play again is the left-most button";
}

struct DetailsCase {
    const char* name;
    Mode mode;
    Difficulty difficulty;
    Enemy enemy;
    std::vector<std::string_view> terms; // after "Location" and "Mode", in order
};

// Named by the case in failure messages.
void PrintTo(const DetailsCase& c, std::ostream* out) { *out << c.name; }

class ScoreDetailsTest : public ScoreTest, public ::testing::WithParamInterface<DetailsCase> {};

// Compares DetailsText, which reads the session and needs no open scene, with a text built from
// the terms. DoubleTrouble gives four lines: location, mode, difficulty, double enemy. Halloween
// and Endless stop after the mode.
TEST_P(ScoreDetailsTest, NamesTheModeAndTheDifficultyWhereItCounts) {
    const DetailsCase& c = GetParam();
    GameSession::mode = c.mode;
    GameSession::difficulty = c.difficulty;
    GameSession::enemy = c.enemy;
    std::string expected = Localization::Get("Location") + ":\n" + Localization::Get("Mode") + ": " + Localization::Get(c.terms[0]);
    if (c.terms.size() > 1 && c.terms[1] != "DoubleEnemyModeName") {
        expected += "\n" + Localization::Get("DifficultyLevel") + ": " + Localization::Get(c.terms[1]);
    }
    if (c.terms.back() == "DoubleEnemyModeName") expected += "\n" + Localization::Get("DoubleEnemyModeName");
    EXPECT_EQ(ScoreDetails::DetailsText(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ScoreDetailsTest,
    ::testing::Values(DetailsCase{"Standard", Mode::STANDARD, Difficulty::Hard, Enemy::Daruro, {"Standard", "DifficultyHard"}},
                      DetailsCase{"Pixel", Mode::PIXEL, Difficulty::Casual, Enemy::Daruro, {"PixelMode", "DifficultyCasual"}},
                      DetailsCase{"EndlessHasNoDifficulty", Mode::ENDLESS, Difficulty::Normal, Enemy::Daruro, {"Endless"}},
                      DetailsCase{"Halloween", Mode::HALLOWEEN, Difficulty::Normal, Enemy::Daruro, {"trickOrTreat"}},
                      DetailsCase{"DoubleTrouble", Mode::STANDARD, Difficulty::Nightmare, Enemy::Double,
                                  {"Standard", "DifficultyNightmare", "DoubleEnemyModeName"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The place name is a text of its own and is followed live: a change of level2 reaches it after
// one Step. School leaves the previous name standing until oldcity replaces it.
TEST_F(ScoreTest, TheDetailsShowOneLineEachAndTheLocationsName) {
    GameSession::level2 = Level2::HOSPITALv2;
    OpenResults();
    EXPECT_EQ(TextOf("DetailsLine0"), Localization::Get("Location") + ":");
    EXPECT_EQ(TextOf("DetailsLine1"), Localization::Get("Mode") + ": " + Localization::Get("Standard"));
    EXPECT_EQ(TextOf(Names::Location), "HOSPITAL v2");
    GameSession::level2 = Level2::School; // a level the screen has no name for leaves it
    Step();
    EXPECT_EQ(TextOf(Names::Location), "HOSPITAL v2");
    GameSession::level2 = Level2::oldcity;
    Step();
    EXPECT_EQ(TextOf(Names::Location), "Old city");
}

} // namespace

// Every button of both end screens, shown or waiting to be, lies wholly on a 4:3 screen
// as on a 16:9 one: an offer that ran past the edge could not be pressed.
TEST_F(ScoreTest, EveryButtonOfTheEndScreensFitsOnWideAndSquareScreens) {
    for (const char* screen : {"Win", "Over"}) {
        Open(screen);
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 600}}) {
            for (const auto& object : scene().Objects()) {
                // Inactive objects are not skipped, so a button still hidden is measured with the
                // rest; destroyed ones may still be in the list and have no place on screen.
                if (object->IsDestroyed() || !object->GetComponent<Button>()) continue;
                const ScreenRect rect = ScreenRectOf(*object, width, height);
                SCOPED_TRACE(std::string(screen) + " " + object->name() + " at " + std::to_string(width) + "x" + std::to_string(height));
                EXPECT_GE(rect.x, 0);
                EXPECT_GE(rect.y, 0);
                // Half a pixel is allowed for rounding in the float layout; the left and top edges
                // get no such allowance.
                EXPECT_LE(rect.x + rect.width, static_cast<float>(width) + 0.5f);
                EXPECT_LE(rect.y + rect.height, static_cast<float>(height) + 0.5f);
            }
        }
    }
}
