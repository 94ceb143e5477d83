// The screens around a run until the real menus exist: the start screen's buttons take
// real clicks and keys, the post-game stop routes a run on, and every way out of a run
// ends on the start screen.

#include "app/common/GameServices.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectLayout.h"
#include "game/core/GameSession.h"
#include "game/scenes/StandInScreens.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ng;

namespace {

// Drives the simple screens around a run with scripted clicks and keys on a full set of game
// services. Open loads a screen, ClickOn and the key taps act on it, and Run advances the engine
// so that the input and any scene change take effect. The routing test is the exception: it calls
// the post-game route directly and opens no scene. GameSession and Application keep static state,
// so both are reset before the services are built and again after they are gone.
class StandInScreensTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    // Belongs to services, which takes the ScriptedInput over in SetUp; the pointer must not be
    // used once services is reset.
    ScriptedInput* input = nullptr;
    std::unique_ptr<GameServices> services;

    void SetUp() override {
        GameSession::Reset();
        Application::Reset();
        auto scripted = std::make_unique<ScriptedInput>();
        // The plain pointer has to be taken before the move below, which leaves scripted empty.
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
        Screens::RegisterStandIns(services->scenes());
    }
    void TearDown() override {
        // The services go first, so nothing of the engine is still alive when the message tables
        // and the static state are cleared.
        services.reset();
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
        Application::Reset();
    }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number
        // loses none: 0.1 seconds gives 6 steps and 1.5 seconds gives 90.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) services->engine().Step(1.0 / 60.0);
    }
    void Open(const char* scene) {
        services->scenes().LoadSceneNow(scene);
        Run(0.1);
    }
    std::string Active() { return services->scenes().ActiveSceneName(); }
    // Clicks the middle of a button as laid out on a 1280 by 720 screen. A missing button fails
    // the test, but the ASSERT only returns from this helper, so the calling test carries on.
    void ClickOn(const char* name) {
        GameObject* button = GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        const ScreenRect rect = ScreenRectOf(*button, 1280, 720);
        // The layout and the mouse count y from opposite edges, hence the flip: a button at y 300
        // with height 60 has its middle at 330 and is clicked at 390.
        input->SetMousePosition({rect.x + rect.width / 2, 720 - (rect.y + rect.height / 2)});
        input->ClickMouseButton(0);
        Run(0.1);
    }
};

TEST_F(StandInScreensTest, PlayOnTheStartScreenLoadsTheMansion) {
    Open(Screens::StartScreen);
    ClickOn("PlayButton");
    EXPECT_EQ(Active(), "Mansion");
}

// Each tap gets its own frames before the next one, so the two arrow presses count as two moves of
// the selection. Quitting only raises the request, so the start screen is still active afterwards.
TEST_F(StandInScreensTest, TheKeysReachPlayAndQuit) {
    Open(Screens::StartScreen);
    input->Tap(KeyCode::DownArrow); // selects Play
    Run(0.1);
    input->Tap(KeyCode::DownArrow); // on to Quit
    Run(0.1);
    input->Tap(KeyCode::Return);
    Run(0.1);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Active(), Screens::StartScreen);
}

TEST_F(StandInScreensTest, EveryWayOutOfARunEndsOnTheStartScreen) {
    struct Case {
        const char* what;
        const char* first;
        bool escaped;
        bool quitToMenu;
        Mode mode;
        const char* screen; // where it stops for the player; nullptr: straight on to the menu
    };
    const Case cases[] = {
        {"an escape with the story ending", "Outro", true, false, Mode::STANDARD, "Win"},
        {"an escape through the post-game stop", "PostGameAd", true, false, Mode::STANDARD, "Win"},
        {"an endless run", "PostGameAd", false, false, Mode::ENDLESS, "Win"},
        {"quitting from the pause menu", "PostGameAd", false, true, Mode::STANDARD, nullptr},
        {"the menu loader", "MenuLoader", false, false, Mode::STANDARD, nullptr},
        {"a lost run", "PostGameAd", false, false, Mode::STANDARD, "Over"},
    };
    // Set once before the loop, since the cases share one session and assign only the four fields
    // that differ.
    GameSession::ownsHospital = true; // no unlock news over the results
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession::escaped = c.escaped;
        GameSession::quitToMenu = c.quitToMenu;
        GameSession::fromLevel = true; // the run was started through the stop
        GameSession::mode = c.mode;
        Open(c.first);
        // Long enough for the screens that need no press: from "Outro" the run has to get through
        // the post-game stop and reach "Win" within these 1.5 seconds.
        Run(1.5);
        if (c.screen) {
            EXPECT_EQ(Active(), c.screen) << "waits for the player";
            ClickOn("BackToMenuButton");
            // The button leads through the menu loader, so the start screen needs this extra time
            // to come up.
            Run(1);
        }
        EXPECT_EQ(Active(), Screens::StartScreen);
        EXPECT_FALSE(GameSession::escaped) << "the stop clears the flag once used";
        EXPECT_FALSE(GameSession::quitToMenu);
    }
}

// Tries the routing rule on its own, with the order in which the conditions win. Quitting beats
// endless mode, and an escape beats a chosen level even when fromLevel is false. Metro has no
// scene to start, so with no flag set it ends as a lost run.
TEST_F(StandInScreensTest, ThePostGameStopStartsTheChosenLevelOrEndsTheRun) {
    struct Case {
        const char* what;
        bool fromLevel;
        Level level;
        bool escaped;
        bool quitToMenu;
        Mode mode;
        const char* next;
    };
    const Case cases[] = {
        {"play from the menu", false, Level::Mansion, false, false, Mode::STANDARD, "Mansion"},
        {"continue to the Hospital", false, Level::Hospital, false, false, Mode::STANDARD, "Hospital"},
        {"a level of its own", false, Level::FOREST, false, false, Mode::STANDARD, "FOREST"},
        {"an escape from a Mansion started elsewhere", false, Level::Mansion, true, false, Mode::STANDARD, "Win"},
        {"a level without a scene of its own", false, Level::Metro, false, false, Mode::STANDARD, "Over"},
        {"quitting", true, Level::Mansion, false, true, Mode::STANDARD, "MenuLoader"},
        {"quitting an endless run", true, Level::Mansion, false, true, Mode::ENDLESS, "MenuLoader"},
        {"an escape", true, Level::Mansion, true, false, Mode::STANDARD, "Win"},
        {"an endless run", true, Level::Mansion, false, false, Mode::ENDLESS, "Win"},
        {"a lost run", true, Level::Hospital, false, false, Mode::STANDARD, "Over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession::fromLevel = c.fromLevel;
        GameSession::level = c.level;
        GameSession::escaped = c.escaped;
        GameSession::quitToMenu = c.quitToMenu;
        GameSession::mode = c.mode;
        // The call both answers and changes the session, so it has to come before the checks
        // below, which compare the session with the values in the case.
        EXPECT_EQ(Screens::PostGameRoute(), c.next);
        // Compares the text, not the pointers. It is true for the first three cases only, where
        // the route is the level's own name.
        const bool intoALevel = c.next == std::string_view(ToString(c.level));
        // Starting a level turns fromLevel on; every other route leaves it as it was. For Metro it
        // was false and has to stay false, while for quitting it stays true.
        EXPECT_EQ(GameSession::fromLevel, c.fromLevel || intoALevel) << "once in a level, the next stop ends the run";
        if (!intoALevel) {
            EXPECT_FALSE(GameSession::escaped);
            EXPECT_FALSE(GameSession::quitToMenu);
        }
    }
}

// No button is pressed: within a second this loading screen has to go on by itself to the level
// held in the session.
TEST_F(StandInScreensTest, TheLoadingScreenGoesOnToTheChosenLevel) {
    GameSession::level = Level::Mansion;
    Open("Loading");
    Run(1);
    EXPECT_EQ(Active(), "Mansion");
}

} // namespace
