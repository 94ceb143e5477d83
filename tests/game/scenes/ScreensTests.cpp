// The scene map: who loads which scene when, each row played on the real screens with
// the buttons a player would press; and every way out of a run ending on the menu.

#include "FlowScreensTest.h"

#include <algorithm>

#include "game/core/MyScenes.h"
#include "game/core/PreferenceKeys.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/ResultScenes.h"

using namespace ng;

namespace {

// Plays the screens around a run as scenes of a running game and checks which scene follows which.
// A test puts GameSession and, where needed, the preferences into a state, opens a scene, presses
// its buttons and waits until the scene is left. The screens choose the way on from the static
// fields of GameSession, so these have to be set before Open. The table test takes one transition
// at a time with named presses, while the run test lets PressOn answer whatever comes up until the
// menu is reached. GameSession outlives a scene, so both loops reset it before each case.
class ScreensTest : public test::FlowScreensTest {
protected:
    // Presses on through whatever screen is up, the way a player keen to get back to the
    // menu would: the chat's prompt, the stop's continue, the results' back to menu.
    void PressOn() {
        // The scene is read once, so a call answers at most one screen. If the click brings up
        // another scene, that one has to wait for the next call.
        const std::string at = Active();
        if (at == MyScenes::OUTRO || at == MyScenes::INTRO) {
            // While the prompt is not up yet, the call only steps, and a later call does the
            // click.
            if (Shown(FlowNames::ChatContinueButton)) ClickOn(FlowNames::ChatContinueButton);
        } else if (at == MyScenes::INTERSTITIAL_AD) {
            if (Shown(FlowNames::PostGameContinueButton)) ClickOn(FlowNames::PostGameContinueButton);
        } else if (at == MyScenes::WIN || at == MyScenes::GAME_OVER) {
            ClickOn(ResultNames::BackToMenuButton);
        }
        // The step is taken on every path, so scenes without a branch here, such as the menu
        // loader, also move on and a caller can simply loop.
        Step();
    }
};

// One transition of the scene map. The names are views, so they must refer to text that outlives
// the table, as literals and scene constants do. An empty setUp opens the scene on a freshly reset
// session, and empty presses mean the scene has to move on by itself.
struct Row {
    const char* what;
    std::string_view from;
    std::function<void()> setUp;            // the session and the stores before the scene opens
    std::vector<std::string_view> presses;  // the buttons pressed, each once it shows
    std::string_view next;
    std::function<void()> check = nullptr;  // what else holds once the next scene is up
};

// Each row starts from a reset session and emptied preferences, so rows can be added or reordered
// freely. An ASSERT that fails ends the whole test, leaving later rows unplayed, while a wrong
// next scene is only recorded and the loop goes on.
TEST_F(ScreensTest, EachRowOfTheSceneMapLeadsWhereItShould) {
    // Stored as a row's setUp, so it runs after the loop has emptied the preferences; written any
    // earlier, the answers would be wiped.
    const auto answered = [this] {
        Preferences().SetInt(PreferenceKeys::GdprFirst, 1);
        Preferences().SetInt(PreferenceKeys::GdprConsent, 1);
    };
    // Builds the setUp for a run that has just ended. The inner lambda copies both flags because
    // it is called long after this call has returned. finishedRun(false, true), for instance,
    // gives fromLevel true, escaped false and quitToMenu true, which has to lead from the stop to
    // the menu loader.
    const auto finishedRun = [](bool escaped, bool quit) {
        return [escaped, quit] {
            GameSession::fromLevel = true;
            GameSession::escaped = escaped;
            GameSession::quitToMenu = quit;
        };
    };
    const auto storyLevel = [](Level level) {
        return [level] { GameSession::level = level; };
    };
    // The rows using this start on another level, such as FOREST, so finding Mansion afterwards
    // proves that the ending itself changed the level.
    const auto levelIsMansion = [] { EXPECT_EQ(GameSession::level, Level::Mansion) << "the story of that level ends here"; };
    const auto storeOpens = [] { EXPECT_TRUE(GameSession::openStoreOnMenu); };
    const Row rows[] = {
        {"a start after the consent was answered", MyScenes::CONSENT, answered, {}, MyScenes::MENU_LOADER},
        {"the first start, agreed", MyScenes::CONSENT, nullptr, {"ConsentAgreeButton"}, MyScenes::INTRO},
        {"the first start, refused", MyScenes::CONSENT, nullptr, {"ConsentDisagreeButton"}, MyScenes::INTRO},
        {"the introduction, read", MyScenes::INTRO, nullptr, {"ChatContinueButton"}, MyScenes::LOADING},
        {"the menu loader", MyScenes::MENU_LOADER, nullptr, {}, MyScenes::MENU},
        {"the menu's Play, in the level selection", MyScenes::MENU, nullptr, {MenuNames::PlayButton, MenuNames::ChooseLevelPlayButton},
         MyScenes::INTERSTITIAL_AD, [] { EXPECT_FALSE(GameSession::fromLevel) << "a run is being started"; }},
        {"the loading screen, continued", MyScenes::LOADING, nullptr, {"LoadingContinueButton"}, MyScenes::MANSION},
        {"the stop, starting the Mansion from the menu", MyScenes::INTERSTITIAL_AD, nullptr, {}, MyScenes::MANSION,
         [] { EXPECT_TRUE(GameSession::fromLevel) << "the next stop ends the run"; }},
        {"the stop after an escape", MyScenes::INTERSTITIAL_AD, finishedRun(true, false), {"PostGameContinueButton"}, MyScenes::WIN},
        {"the stop after quitting", MyScenes::INTERSTITIAL_AD, finishedRun(false, true), {"PostGameContinueButton"}, MyScenes::MENU_LOADER},
        {"the stop after a lost run", MyScenes::INTERSTITIAL_AD, finishedRun(false, false), {"PostGameContinueButton"}, MyScenes::GAME_OVER},
        {"the story's ending after the Mansion", MyScenes::OUTRO, nullptr, {"ChatContinueButton"}, MyScenes::INTERSTITIAL_AD},
        {"the story's ending after the Hospital v2", MyScenes::OUTRO, storyLevel(Level::HOSPITALv2), {"ChatContinueButton"}, MyScenes::WIN,
         levelIsMansion},
        {"the story's ending after the Forest", MyScenes::OUTRO, storyLevel(Level::FOREST), {"ChatContinueButton"}, MyScenes::WIN, levelIsMansion},
        {"the story's ending after the Factory", MyScenes::OUTRO, storyLevel(Level::Factory), {"ChatContinueButton"}, MyScenes::WIN, levelIsMansion},
        {"the game over, play again", MyScenes::GAME_OVER, nullptr, {ResultNames::PlayAgainButton}, MyScenes::INTERSTITIAL_AD,
         [] { EXPECT_FALSE(GameSession::fromLevel); }},
        {"the game over, back to the menu", MyScenes::GAME_OVER, nullptr, {ResultNames::BackToMenuButton}, MyScenes::MENU_LOADER},
        {"the game over, to the store", MyScenes::GAME_OVER, nullptr, {ResultNames::GoToStoreButton}, MyScenes::MENU_LOADER, storeOpens},
        {"the results, back to the menu", MyScenes::WIN, nullptr, {ResultNames::BackToMenuButton}, MyScenes::MENU_LOADER},
        {"the results, play again", MyScenes::WIN, nullptr, {ResultNames::PlayAgainButton}, MyScenes::LOADING},
        {"the results, to the store", MyScenes::WIN, nullptr, {ResultNames::GoToStoreButton}, MyScenes::MENU_LOADER, storeOpens},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GameSession::Reset();
        Preferences().DeleteAll();
        GameSession::ownsHospital = true; // no unlock news over the results' buttons
        // Runs after the resets and before Open: the resets would undo its values, and the opening
        // scene may already read them.
        if (row.setUp) row.setUp();
        Open(row.from);
        for (std::string_view press : row.presses) {
            // A button may appear only after a while, so each press waits up to 5 for it. The next
            // name is looked for only after the previous click, as with Play and then the level
            // selection's own play button.
            ASSERT_TRUE(RunUntil([&] { return Shown(press); }, 5)) << press << " never shows";
            ClickOn(press);
        }
        // Checked before the next scene's name, so a screen that never moves on is reported as
        // stuck and not as leading to the wrong place.
        ASSERT_TRUE(LeaveScene(row.from)) << "stays on " << row.from;
        EXPECT_EQ(Active(), row.next);
        if (row.check) row.check();
    }
}

TEST_F(ScreensTest, TheResultsContinueToTheHospitalThroughTheStop) {
    // An empty builder is enough for the stop to have a scene to load under the level's name;
    // nothing in the Hospital itself is tested.
    services->scenes().RegisterScene(std::string(ToString(Level::Hospital)), [](Scene&) {});
    Open(MyScenes::WIN); // a first win, with the Hospital not yet owned: the news shows
    ASSERT_TRUE(Shown(ResultNames::ContinueToHospitalButton));
    ClickOn(ResultNames::ContinueToHospitalButton);
    ASSERT_TRUE(LeaveScene(MyScenes::WIN));
    EXPECT_EQ(Active(), MyScenes::INTERSTITIAL_AD);
    // The level has to be chosen by the time the stop is up, since the stop takes its destination
    // from the session.
    EXPECT_EQ(GameSession::level, Level::Hospital);
    // Nothing is pressed here: a stop that starts a level passes on by itself, unlike one that
    // ends a run.
    ASSERT_TRUE(LeaveScene(MyScenes::INTERSTITIAL_AD));
    EXPECT_EQ(Active(), "Hospital") << "the stop starts the level it was sent to";
}

TEST_F(ScreensTest, EveryWayOutOfARunEndsOnTheMenu) {
    struct Case {
        const char* what;
        std::string_view first;
        bool escaped;
        bool quitToMenu;
        Mode mode;
        std::string_view screen; // where it stops for the player; empty: straight on to the menu
    };
    // The endless run has neither flag set and still expects the results; only its mode tells it
    // apart from the lost run, which expects the game over.
    const Case cases[] = {
        {"an escape with the story ending", MyScenes::OUTRO, true, false, Mode::STANDARD, MyScenes::WIN},
        {"an escape through the stop", MyScenes::INTERSTITIAL_AD, true, false, Mode::STANDARD, MyScenes::WIN},
        {"an endless run", MyScenes::INTERSTITIAL_AD, false, false, Mode::ENDLESS, MyScenes::WIN},
        {"quitting from the pause menu", MyScenes::INTERSTITIAL_AD, false, true, Mode::STANDARD, {}},
        {"a lost run", MyScenes::INTERSTITIAL_AD, false, false, Mode::STANDARD, MyScenes::GAME_OVER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession::Reset();
        GameSession::ownsHospital = true;
        GameSession::escaped = c.escaped;
        GameSession::quitToMenu = c.quitToMenu;
        GameSession::fromLevel = true; // the run was started through the stop
        GameSession::mode = c.mode;
        Open(c.first);
        // Starts with the opening scene, so back() is valid from the first pass. Only changes are
        // appended: the first case should give OUTRO, INTERSTITIAL_AD, WIN, MENU_LOADER, MENU.
        std::vector<std::string> visited{Active()};
        // The limit of 3000 calls turns a run that gets stuck into a failed check below and not an
        // endless loop.
        for (int i = 0; i < 3000 && Active() != MyScenes::MENU; ++i) {
            PressOn();
            if (Active() != visited.back()) visited.push_back(Active());
        }
        EXPECT_EQ(Active(), MyScenes::MENU);
        if (!c.screen.empty()) {
            EXPECT_NE(std::find(visited.begin(), visited.end(), c.screen), visited.end()) << "waits for the player there";
        }
        EXPECT_FALSE(GameSession::escaped) << "the stop clears the flag once used";
        EXPECT_FALSE(GameSession::quitToMenu);
    }
}

} // namespace
