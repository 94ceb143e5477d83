// The loading screens: the objective the level loading screen shows for the run, the
// controls on the desktop, its tip, the bars that only grow, the continue button and the
// Forest's rule; and the menu loader.

#include "FlowScreensTest.h"

#include "engine/core/Random.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "game/core/MyScenes.h"
#include "game/frontend/LoadingScene.h"
#include "game/frontend/TipsManager.h"

#include <algorithm>
#include <set>

using namespace ng;

namespace {

// Adds to the shared screen fixture a level that can be counted and a way to read a bar.
class LoadingScreenTest : public test::FlowScreensTest {
protected:
    // GoogleTest makes a new fixture for each test, so the count starts at zero every time.
    int levelBuilds = 0;

    // A level of the test's own under the session level's name, counting its activations.
    void LevelScene(Level level) {
        // The builder captures the fixture and counts when the scene is built, not when it is
        // registered. That lets a test tell a level that is waiting from one that has been
        // activated.
        services->scenes().RegisterScene(std::string(ToString(level)), [this](Scene& built) {
            ++levelBuilds;
            built.CreateGameObject("Level");
        });
    }
    // Takes the name of the bar and reads the image named after it with "Fill" added, so callers
    // pass the same name constant that the screen uses.
    float Fill(std::string_view bar) { return Find(std::string(bar) + "Fill")->GetComponent<Image>()->fillAmount; }
};

TEST_F(LoadingScreenTest, OneObjectiveGroupShowsTheFirstThatAppliesWithTheBagsToFind) {
    struct Case {
        const char* what;
        Enemy enemy;
        Mode mode;
        Level level;
        Difficulty difficulty;
        const char* group;
        int bags;
    };
    // Most rows fit more than one group on purpose, to show which one wins. The first is a
    // sandbox, an endless run and the Hospital at once, and only the sandbox group may show. The
    // number of bags comes from the difficulty alone: 6, 12, 20, then 30 for both Hard and
    // Nightmare.
    const Case cases[] = {
        {"the sandbox, whatever the mode", Enemy::Sandbox, Mode::ENDLESS, Level::Hospital, Difficulty::Casual, "ObjectivesSandbox", 6},
        {"the dog before the mode", Enemy::Dog, Mode::HALLOWEEN, Level::Mansion, Difficulty::Easy, "ObjectivesDog", 12},
        {"endless before the level", Enemy::Daruro, Mode::ENDLESS, Level::Hospital, Difficulty::Normal, "ObjectivesEndless", 20},
        {"Halloween before the level", Enemy::Charlie, Mode::HALLOWEEN, Level::Hospital, Difficulty::Hard, "ObjectivesHalloween", 30},
        {"the Hospital", Enemy::Daruro, Mode::STANDARD, Level::Hospital, Difficulty::Nightmare, "ObjectivesHospital", 30},
        {"a standard run", Enemy::Witch, Mode::PIXEL, Level::Mansion, Difficulty::Normal, "ObjectivesStandard", 20},
    };
    // All six names are checked for every case, so a second group left showing fails as surely as
    // the right one missing.
    const char* groups[] = {"ObjectivesStandard", "ObjectivesHalloween", "ObjectivesEndless",
                            "ObjectivesHospital", "ObjectivesDog",       "ObjectivesSandbox"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The session is static and is filled in before the screen opens, so that the new screen
        // finds the run it has to describe.
        GameSession::enemy = c.enemy;
        GameSession::mode = c.mode;
        GameSession::level = c.level;
        GameSession::difficulty = c.difficulty;
        Open(MyScenes::LOADING);
        EXPECT_TRUE(Shown(FlowNames::ObjectivesPanel));
        // The string_view makes this a comparison of the characters; two plain char pointers would
        // be compared by address.
        for (const char* group : groups) EXPECT_EQ(Shown(group), std::string_view(group) == c.group) << group;
        EXPECT_EQ(TextOf(FlowNames::ObjectivesMoneyBags), Localization::Get("MoneyBagsToFind") + " " + std::to_string(c.bags));
    }
}

TEST_F(LoadingScreenTest, TheDesktopShowsItsControlsWithTheBoundKeys) {
    Open(MyScenes::LOADING);
    EXPECT_FALSE(Shown(FlowNames::ControlsPanel)) << "a phone has its touch controls instead";
    EXPECT_TRUE(Shown(FlowNames::TouchControlsPanel));
    // The screen is opened again after the switch, so that it is set up afresh for the desktop.
    Application::SetPlatform(RuntimePlatform::Desktop);
    Open(MyScenes::LOADING);
    ASSERT_TRUE(Shown(FlowNames::ControlsPanel));
    EXPECT_FALSE(Shown(FlowNames::TouchControlsPanel)) << "no taps on a desktop";
    std::vector<std::string> shown;
    for (const char* column : {"KeyboardControls", "GamepadControls"}) {
        // The lines of both columns go into one list, so the checks below do not depend on which
        // column or row holds a key.
        for (GameObject* line : Find(column)->Children()) shown.push_back(line->GetComponent<Text>()->text);
    }
    const auto mentions = [&](const std::string& words) {
        return std::any_of(shown.begin(), shown.end(), [&](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    // The four movement keys have to stand together in one line, in this order and with single
    // spaces between them.
    EXPECT_TRUE(mentions(Localization::Get("Key_W") + " " + Localization::Get("Key_A") + " " + Localization::Get("Key_S") + " " +
                         Localization::Get("Key_D")));
    for (const char* key : {"Key_E", "Key_LeftShift", "Key_Q", "Key_Escape", "Key_JoystickA", "Key_JoystickY", "Key_JoystickStart"}) {
        EXPECT_TRUE(mentions(Localization::Get(key))) << key;
    }
    for (const std::string& line : shown) EXPECT_EQ(line.find('{'), std::string::npos) << "every value filled in: " << line;
}

TEST_F(LoadingScreenTest, TheTipFollowsThePreviousRun) {
    struct Case {
        int bags;
        bool eyeUsed;
        const char* tip; // nullptr: any of the tip list
    };
    // The rows show the order of the choice: no bags decides before the eye is looked at, an
    // unused eye comes next, and with the eye used three bags give the sandbox tip while four
    // leave it to chance.
    const Case cases[] = {
        {0, true, "TIP_4_MoneyBags"}, {0, false, "TIP_4_MoneyBags"}, {5, false, "TIP_5_EyeRunes"},
        {1, false, "TIP_5_EyeRunes"}, {3, true, "SandboxTip"},       {4, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bags) + " bags, eye " + (c.eyeUsed ? "used" : "not used"));
        GameSession::bagsCollectedThisRun = c.bags;
        GameSession::eyeUsedThisRun = c.eyeUsed;
        if (c.tip) {
            // Twenty calls in a row show that a tip tied to the previous run is not drawn at
            // random.
            for (int i = 0; i < 20; ++i) EXPECT_EQ(TipsManager::ChooseTip(), c.tip);
            continue;
        }
        std::set<std::string_view> seen;
        // Fixed seeds make the draws repeatable. The sets have to be equal, so sixty draws must
        // reach every tip in the list and none outside it.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            Random::Seed(seed);
            seen.insert(TipsManager::ChooseTip());
        }
        EXPECT_EQ(seen, std::set<std::string_view>(TipsManager::tips.begin(), TipsManager::tips.end()));
    }
    // The last case left the eye marked as used, which does not matter here because no bags
    // decides first.
    GameSession::bagsCollectedThisRun = 0;
    Open(MyScenes::LOADING);
    EXPECT_EQ(TextOf(FlowNames::Tip), Localization::Get("Tip") + " " + Localization::Get("TIP_4_MoneyBags"));
}

TEST_F(LoadingScreenTest, TheLevelWaitsForContinueAndTheBarNeverShrinks) {
    LevelScene(Level::Mansion);
    services->scenes().asyncLoadFrames = 30;
    Open(MyScenes::LOADING);
    EXPECT_TRUE(Shown(FlowNames::LoadingContinueButton));
    EXPECT_TRUE(AdvertisingService::TryCurrent()->IsBannerShown());
    float last = 0;
    // The loop runs four times as many frames as the load is set to take, so the screen is still
    // there because it waits for the player and not because the load is slow.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float fill = Fill(FlowNames::LoadingBar);
        // Asserted, so the test stops at the first frame where the bar shrinks instead of failing
        // again on later ones.
        ASSERT_GE(fill, last) << "frame " << frame;
        last = fill;
    }
    EXPECT_GT(last, 0.5f);
    EXPECT_EQ(Active(), MyScenes::LOADING) << "held until the player is ready";
    EXPECT_EQ(levelBuilds, 0);
    ClickOn(FlowNames::LoadingContinueButton);
    EXPECT_EQ(Active(), "Mansion");
    EXPECT_EQ(levelBuilds, 1);
    EXPECT_FALSE(AdvertisingService::TryCurrent()->IsBannerShown()) << "the banner goes with the screen";
}

TEST_F(LoadingScreenTest, ContinueTwiceActivatesTheLevelOnce) {
    LevelScene(Level::Mansion);
    services->scenes().asyncLoadFrames = 30;
    Open(MyScenes::LOADING);
    auto* loading = FindObjectOfType<LoadingScene>();
    // The method is called directly because the first press hides the button, and the second press
    // has to reach the scene all the same.
    loading->ClickToContinue();
    EXPECT_FALSE(Shown(FlowNames::LoadingContinueButton));
    EXPECT_EQ(TextOf(FlowNames::PleaseWait), Localization::Get("PleaseWait"));
    loading->ClickToContinue();
    ASSERT_TRUE(LeaveScene(MyScenes::LOADING));
    // A further second gives a second activation time to happen before the builds are counted.
    Run(1);
    EXPECT_EQ(Active(), "Mansion");
    EXPECT_EQ(levelBuilds, 1);
}

TEST_F(LoadingScreenTest, TheForestTurnsIntoTheFactoryWhenItTakesLongerThanThreeSeconds) {
    struct Case {
        const char* what;
        int loadFrames;
        std::string_view ends;
    };
    const Case cases[] = {
        {"the Forest loads in time", 30, "FOREST"},
        {"the Forest keeps the player waiting", 300, "Factory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both levels are registered for each case, so the ending depends on the load time and not
        // on which scene exists.
        LevelScene(Level::FOREST);
        LevelScene(Level::Factory);
        GameSession::level = Level::FOREST;
        services->scenes().asyncLoadFrames = c.loadFrames;
        Open(MyScenes::LOADING);
        auto* loading = FindObjectOfType<LoadingScene>();
        loading->ClickToContinue();
        Run(1);
        // The scene is checked first, because the pointer belongs to the loading screen and must
        // not be used once the level has replaced it.
        if (Active() == MyScenes::LOADING) loading->ClickToContinue(); // a second press restarts the timer
        ASSERT_TRUE(LeaveScene(MyScenes::LOADING, 12));
        EXPECT_EQ(Active(), c.ends);
        // Six seconds is twice the limit, long enough for a timer left over from the loading
        // screen to show itself by changing the scene.
        Run(6);
        EXPECT_EQ(Active(), c.ends) << "nothing follows from the loading screen once it is gone";
    }
}

TEST_F(LoadingScreenTest, ALevelWithoutASceneGoesBackToTheMenu) {
    // The test registers no scene for this level, which is what sends the player back.
    GameSession::level = Level::Metro;
    Open(MyScenes::LOADING);
    ClickOn(FlowNames::LoadingContinueButton);
    EXPECT_EQ(Active(), MyScenes::MENU_LOADER);
}

TEST_F(LoadingScreenTest, TheMenuLoaderCountsUpToTheMenu) {
    services->scenes().asyncLoadFrames = 20;
    Open(MyScenes::MENU_LOADER);
    std::vector<int> shown;
    while (Active() == MyScenes::MENU_LOADER) {
        const std::string label = TextOf(FlowNames::MenuLoaderPercent);
        // An empty label is passed over because std::stoi throws when it finds no number. Repeats
        // are dropped too, so 0, 0, 5 is kept as 0, 5 and the size tells how many different values
        // were shown.
        if (!label.empty() && (shown.empty() || std::stoi(label) != shown.back())) shown.push_back(std::stoi(label));
        Step();
    }
    EXPECT_EQ(Active(), MyScenes::MENU);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "never backwards";
    EXPECT_GE(shown.size(), 10u) << "it counts up on the way";
    // The scene may change before 100 has been on screen, so the last value seen only has to be
    // close to the end.
    EXPECT_GE(shown.back(), 80);
}

} // namespace
