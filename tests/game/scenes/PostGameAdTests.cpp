// The stop between the menu or a level and what follows: where it routes, what it shows
// of the coming run, its opening bar and stand-in advert, and the quit event.

#include "FlowScreensTest.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "game/core/MyScenes.h"
#include "game/frontend/PostGameAd.h"

#include <set>

using namespace ng;

namespace {

class PostGameAdTest : public test::FlowScreensTest {
protected:
    // Looks the object up anew on each call, since every opening of the scene brings another stop.
    PostGameAd* Stop() { return FindObjectOfType<PostGameAd>(); }
    float OpeningFill() { return Find("OpeningBarFill")->GetComponent<Image>()->fillAmount; }
};

TEST_F(PostGameAdTest, TheStopStartsTheChosenLevelOrEndsTheRun) {
    struct Case {
        const char* what;
        bool fromLevel;
        Level level;
        bool escaped;
        bool quitToMenu;
        Mode mode;
        std::string_view next;
        bool intoLevel;
    };
    // The first six rows arrive from outside a level, the rest from inside one. An escape wins
    // over starting the chosen level, and quitting wins over the endless mode, which would
    // otherwise end in "Win".
    const Case cases[] = {
        {"play from the menu", false, Level::Mansion, false, false, Mode::STANDARD, "Mansion", true},
        {"continue to the Hospital", false, Level::Hospital, false, false, Mode::STANDARD, "Hospital", true},
        {"the Forest, under its own scene's name", false, Level::FOREST, false, false, Mode::STANDARD, "FOREST", true},
        {"a later level", false, Level::oldcity, false, false, Mode::STANDARD, "oldcity", true},
        {"an escape from a Mansion started elsewhere", false, Level::Mansion, true, false, Mode::STANDARD, "Win", false},
        {"a level the stop does not start", false, Level::Metro, false, false, Mode::STANDARD, "Over", false},
        {"quitting", true, Level::Mansion, false, true, Mode::STANDARD, "MenuLoader", false},
        {"quitting an endless run", true, Level::Mansion, false, true, Mode::ENDLESS, "MenuLoader", false},
        {"an escape", true, Level::Mansion, true, false, Mode::STANDARD, "Win", false},
        {"an endless run", true, Level::Mansion, false, false, Mode::ENDLESS, "Win", false},
        {"a lost run", true, Level::Hospital, false, false, Mode::STANDARD, "Over", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Route reads the session and also changes it, so every field it depends on is set again
        // for each row. No scene has to be opened for this.
        GameSession::fromLevel = c.fromLevel;
        GameSession::level = c.level;
        GameSession::escaped = c.escaped;
        GameSession::quitToMenu = c.quitToMenu;
        GameSession::mode = c.mode;
        const PostGameAd::Destination next = PostGameAd::Route();
        EXPECT_EQ(next.scene, c.next);
        EXPECT_EQ(next.level, c.intoLevel);
        // Starting a level turns the flag on; ending a run leaves it as it was. "Play from the
        // menu" goes from false to true, while the level that is not started stays at false.
        EXPECT_EQ(GameSession::fromLevel, c.fromLevel || c.intoLevel) << "once in a level, the next stop ends the run";
        // The flags of a finished run have to be cleared, or the next stop would route by them
        // again.
        if (!c.intoLevel) {
            EXPECT_FALSE(GameSession::escaped);
            EXPECT_FALSE(GameSession::quitToMenu);
        }
    }
}

TEST_F(PostGameAdTest, ThePicturesAndTheObjectiveShowTheComingRun) {
    struct Case {
        const char* what;
        Mode mode;
        Enemy enemy;
        Level level;
        Difficulty difficulty;
        // The complete set of pictures and badges that may be visible. The Hospital row has no
        // badge although its mode is standard, and the endless sandbox has two.
        std::set<std::string> pictures;
        int bags;
    };
    const Case cases[] = {
        {"a standard Mansion", Mode::STANDARD, Enemy::Daruro, Level::Mansion, Difficulty::Casual, {"StandardBadge", "MansionPicture"}, 6},
        {"a Halloween Mansion", Mode::HALLOWEEN, Enemy::Daruro, Level::Mansion, Difficulty::Easy, {"HalloweenBadge", "MansionPicture"}, 12},
        {"an endless sandbox", Mode::ENDLESS, Enemy::Sandbox, Level::Mansion, Difficulty::Normal,
         {"EndlessBadge", "SandboxBadge", "MansionPicture"}, 20},
        {"the Hospital", Mode::STANDARD, Enemy::Charlie, Level::Hospital, Difficulty::Hard, {"HospitalPicture"}, 30},
        {"the Factory", Mode::STANDARD, Enemy::Dog, Level::Factory, Difficulty::Nightmare, {"StandardBadge", "FactoryPicture"}, 30},
        {"a later level", Mode::STANDARD, Enemy::Daruro, Level::MilitaryDistrict, Difficulty::Normal,
         {"StandardBadge", "MilitaryDistrictPicture"}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each row from a clean session, so nothing set by the row before can add a
        // picture.
        GameSession::Reset();
        GameSession::mode = c.mode;
        GameSession::enemy = c.enemy;
        GameSession::level = c.level;
        GameSession::difficulty = c.difficulty;
        Open(MyScenes::INTERSTITIAL_AD);
        std::set<std::string> shown;
        for (const auto& object : scene().Objects()) {
            // Pictures are recognised by the ending of their names, so one that is added later
            // under the same naming is checked without changing this test.
            const std::string& name = object->name();
            const bool picture = name.ends_with("Picture") || name.ends_with("Badge");
            if (picture && object->activeInHierarchy()) shown.insert(name);
        }
        EXPECT_EQ(shown, c.pictures);
        EXPECT_EQ(TextOf(FlowNames::StopObjective), Localization::Format("FindBagsToWin", {{"bags", std::to_string(c.bags)}}));
    }
}

TEST_F(PostGameAdTest, TheOpeningBarRunsUpThenTheHouseAdStandsInForAnAdvert) {
    GameSession::fromLevel = true; // a lost run on its way to the game over
    Open(MyScenes::INTERSTITIAL_AD);
    EXPECT_TRUE(Shown(FlowNames::LoadingPanel));
    EXPECT_FALSE(Shown(FlowNames::HouseAdsPanel));
    // Opening the stop already reports one closing, which is why the count at the end of the test
    // is two and not one.
    EXPECT_EQ(Events("House ad closed").size(), 1u) << "the stop opens with the panel closed";
    // The times add up: the bar is read 0.7, 1.95 and 4.95 seconds after the opening, at a tenth,
    // a half and full.
    Run(0.7);
    EXPECT_FLOAT_EQ(OpeningFill(), 0.1f);
    EXPECT_EQ(TextOf(FlowNames::PleaseWait), "10%");
    Run(1.25);
    EXPECT_FLOAT_EQ(OpeningFill(), 0.5f);
    EXPECT_EQ(TextOf(FlowNames::PleaseWait), "50%");
    Run(3);
    EXPECT_FLOAT_EQ(OpeningFill(), 1.0f);
    // The bar is full: the house's own advert, counted down where an advert would show.
    EXPECT_TRUE(Shown(FlowNames::HouseAdsPanel));
    EXPECT_EQ(TextOf(FlowNames::PleaseWait), Localization::Get("PleaseWait") + " 1");
    EXPECT_EQ(Events("House ad shown").size(), 1u);
    ASSERT_TRUE(LeaveScene(MyScenes::INTERSTITIAL_AD, 2));
    // The run came from a level with neither an escape nor a quit, so the routing takes it for a
    // lost one.
    EXPECT_EQ(Active(), MyScenes::GAME_OVER);
    EXPECT_EQ(Events("House ad closed").size(), 2u);
}

TEST_F(PostGameAdTest, ContinueGoesOnBeforeTheBarIsFullAndOnlyOnce) {
    GameSession::fromLevel = true;
    GameSession::escaped = true;
    Open(MyScenes::INTERSTITIAL_AD);
    Run(0.3);
    ClickOn(FlowNames::PostGameContinueButton);
    // The stop is destroyed when its scene goes. The handle then gives null, where a plain pointer
    // would be left dangling.
    const Handle<PostGameAd> stop(Stop());
    stop->Continue(); // pressed again during the countdown
    Run(0.9);
    EXPECT_EQ(Active(), MyScenes::INTERSTITIAL_AD) << "the countdown takes a second";
    // Brings the wait since the click to 1.05 seconds, just past the one-second countdown.
    Run(0.15);
    // The routing has begun: the stop is loading what follows, unless it has already left.
    if (const PostGameAd* still = stop.Get()) {
        EXPECT_TRUE(still->isLoading);
        EXPECT_FALSE(Shown(FlowNames::PostGameContinueButton));
        ASSERT_TRUE(LeaveScene(MyScenes::INTERSTITIAL_AD, 1));
    }
    EXPECT_EQ(Active(), MyScenes::WIN);
    // Continue was called twice, so a second advert would show up here as a second event.
    EXPECT_EQ(Events("House ad shown").size(), 1u) << "once per stop";
}

TEST_F(PostGameAdTest, AChosenLevelLoadsFiveSecondsAfterTheAdvert) {
    int builds = 0;
    // The builder holds a reference to the local counter, and it counts only when the level is
    // really built.
    services->scenes().RegisterScene("Mansion", [&builds](Scene&) { ++builds; });
    Open(MyScenes::INTERSTITIAL_AD);
    ClickOn(FlowNames::PostGameContinueButton);
    Run(1.1); // the countdown
    ASSERT_TRUE(Stop()->isLoading);
    float last = 0;
    // These frames end a little before the five seconds are over: the stop must still be there
    // after them and gone within one more second.
    for (int frame = 0; frame < 280; ++frame) {
        Step();
        const float fill = Find("LoadBarFill")->GetComponent<Image>()->fillAmount;
        ASSERT_GE(fill, last);
        last = fill;
    }
    EXPECT_EQ(Active(), MyScenes::INTERSTITIAL_AD);
    EXPECT_GT(last, 0.8f) << "the wait shows on the bar";
    ASSERT_TRUE(LeaveScene(MyScenes::INTERSTITIAL_AD, 1));
    EXPECT_EQ(Active(), "Mansion");
    EXPECT_EQ(builds, 1);
}

TEST_F(PostGameAdTest, QuittingARunReportsIt) {
    GameSession::fromLevel = true;
    GameSession::quitToMenu = true;
    GameSession::level = Level::Mansion;
    GameSession::enemy = Enemy::Charlie;
    GameSession::bagsCollectedThisRun = 4;
    Open(MyScenes::INTERSTITIAL_AD);
    // The event is looked for straight after the opening, with no time run in between, so it has
    // to be sent as the stop starts.
    const auto finished = Events("Level finished");
    ASSERT_EQ(finished.size(), 1u);
    // Each pair is searched for on its own, so the order of the fields in the event does not
    // matter.
    for (const char* pair : {"\"Reason\":\"Quit to menu\"", "\"Enemy\":\"Charlie\"", "\"Level\":\"Mansion\"", "\"Bags collected\":4"}) {
        EXPECT_NE(finished[0].find(pair), std::string::npos) << pair << " in " << finished[0];
    }
    // The list of events goes on from the first opening, so a count that stays at one shows that
    // the second opening added nothing.
    GameSession::quitToMenu = false;
    GameSession::fromLevel = false;
    Open(MyScenes::INTERSTITIAL_AD);
    EXPECT_EQ(Events("Level finished").size(), 1u) << "a run being started was not quit";
}

} // namespace
