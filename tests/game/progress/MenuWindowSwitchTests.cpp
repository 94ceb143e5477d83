// The menu's window switcher: one window at a time with its analytics event, the back key
// closing what is open or else asking before quitting, focus putting windows away, and
// Quit standing where no confirm of the screens before the menu stood.

#include "MenuScreenTest.h"

#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "game/frontend/MenuContentWindow.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/OptionsPrefabs.h"
#include "game/scenes/ResultScenes.h"

#include <string>
#include <vector>

using namespace ng;

namespace {

// Windows names the nine windows in a fixed order and ShownWindows reports in that same order.
// Comparing its result with a list of one name therefore checks two things at once: that window is
// shown, and the other eight are not.
class MenuWindowSwitchTest : public test::MenuScreenTest {
protected:
    static constexpr std::string_view Windows[] = {MenuNames::ChooseLevelWindow, Prefabs::OptionsWindowName, MenuNames::StoreWindow,
                                                   MenuNames::WhatsNewWindow,    MenuNames::CoinsWindow,    MenuNames::StreakWindow,
                                                   MenuNames::CreditsWindow,     MenuNames::QuitConfirmation, MenuNames::SecondStoreWindow};

    // Looked up by name on each call rather than kept, because every load of the menu builds a new
    // switcher.
    MenuContentWindow* Switcher() { return Manager<MenuContentWindow>("MenuContentWindow"); }
    std::vector<std::string> ShownWindows() {
        std::vector<std::string> shown;
        // Reads the state of the widgets themselves and not the switcher's flag, so tests can
        // check the two against each other.
        for (std::string_view window : Windows) {
            if (Shown(window)) shown.emplace_back(window);
        }
        return shown;
    }
};

TEST_F(MenuWindowSwitchTest, EachButtonOpensItsWindowAloneWithItsEvent) {
    struct Case {
        std::string_view button, window;
        const char* event; // nullptr: none
    };
    const Case cases[] = {
        {MenuNames::PlayButton, MenuNames::ChooseLevelWindow, "Menu - Play"},
        {MenuNames::OptionsButton, Prefabs::OptionsWindowName, "Menu - Options"},
        {MenuNames::StoreButton, MenuNames::StoreWindow, "Menu - Store"},
        {MenuNames::WhatsNewButton, MenuNames::WhatsNewWindow, "Menu - What's new"},
        {MenuNames::CoinsButton, MenuNames::CoinsWindow, "Menu - Coins"},
        {MenuNames::StreakButton, MenuNames::StreakWindow, "Menu - Streak"},
        {MenuNames::CreditsButton, MenuNames::CreditsWindow, nullptr},
        {MenuNames::QuitButton, MenuNames::QuitConfirmation, nullptr},
        {MenuNames::GemsButton, MenuNames::SecondStoreWindow, nullptr},
    };
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case starts with nothing open, so what is shown after the click comes from this
        // button and not from the case before.
        Switcher()->CloseAllWindows();
        Run(0.1);
        // Events pile up over the whole test, so the count is taken before the click and has to
        // grow by exactly one. For a window without an event nothing is counted.
        const size_t before = c.event ? Events(c.event).size() : 0;
        ClickOn(c.button);
        EXPECT_EQ(ShownWindows(), std::vector<std::string>{std::string(c.window)});
        if (c.event) EXPECT_EQ(Events(c.event).size(), before + 1);
        // The gems' window is checked for being shown, but not through this flag.
        if (c.button != MenuNames::GemsButton) EXPECT_TRUE(Switcher()->isWindowOpen);
    }
    // Each opens over the one before, which goes: the gems' window too.
    Switcher()->ShowStreak();
    Switcher()->ShowCoins();
    Switcher()->ShowStore();
    Switcher()->ShowWhatsNew();
    Switcher()->ShowChooseLevel();
    Switcher()->ShowQuitConfirmation();
    Switcher()->ShowOptions();
    // Six windows were opened before this one without closing any by hand. The single name left
    // shows that each call put away its predecessor.
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{std::string(Prefabs::OptionsWindowName)});
    Switcher()->CloseAllWindows();
    EXPECT_TRUE(ShownWindows().empty());
    EXPECT_FALSE(Switcher()->isWindowOpen);

    // The game services' and the custom monster's windows come later: their operations
    // already tell analytics, and close what is open.
    Switcher()->ShowOptions();
    Switcher()->ShowSocial();
    Switcher()->ShowCustomDaruro();
    EXPECT_TRUE(ShownWindows().empty());
    EXPECT_EQ(Events("Menu - Social").size(), 1u);
    EXPECT_EQ(Events("Menu - Custom Daruro").size(), 1u);
}

TEST_F(MenuWindowSwitchTest, BackClosesTheOpenWindowOrElseAsksBeforeQuittingAndNoIsTheAnswerGiven) {
    OpenMenu();
    Press(KeyCode::Escape);
    ASSERT_TRUE(Shown(MenuNames::QuitConfirmation));
    // One more tenth of a second before the selection is read, so the confirmation that has just
    // opened has had frames in which to choose its button.
    Run(0.1);
    EXPECT_EQ(Selected(), Widget(MenuNames::QuitNoButton)->GetComponent<Selectable>()) << "No is chosen until the player moves";
    // Return goes to whatever is selected, which is No here. The window closes and no quit is
    // requested, so Escape followed by Return cannot end the game by accident.
    Press(KeyCode::Return);
    EXPECT_FALSE(Shown(MenuNames::QuitConfirmation));
    EXPECT_FALSE(Application::QuitRequested());

    Press(KeyCode::Escape);
    Press(KeyCode::Escape); // the confirmation's own No
    EXPECT_TRUE(ShownWindows().empty());
    EXPECT_FALSE(Application::QuitRequested());

    // A window closed by its own button leaves nothing behind for Back to close.
    ClickOn(MenuNames::WhatsNewButton);
    ClickOn(MenuNames::WhatsNewCloseButton);
    Press(KeyCode::Escape);
    // Had the closed window still counted as open, this Back would have been spent on closing it
    // and the confirmation would not have come up.
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{std::string(MenuNames::QuitConfirmation)});
    Press(KeyCode::Escape);

    // A window without a close button of its own is closed by the switcher.
    ClickOn(MenuNames::CreditsButton);
    Widget(MenuNames::CreditsWindow)->GetComponent<Canvas>()->cancelButton.Reset();
    Press(KeyCode::Escape);
    EXPECT_TRUE(ShownWindows().empty());
}

TEST_F(MenuWindowSwitchTest, YesQuits) {
    OpenMenu();
    ClickOn(MenuNames::QuitButton);
    // Quit itself must only ask. The request is made by Yes, so it is checked both before and
    // after that second click.
    EXPECT_FALSE(Application::QuitRequested());
    ClickOn(MenuNames::QuitYesButton);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MenuWindowSwitchTest, LosingFocusPutsTheStreakAndTheCoinsWindowsAway) {
    OpenMenu();
    for (std::string_view button : {MenuNames::StreakButton, MenuNames::CoinsButton}) {
        ClickOn(button);
        services->engine().SendApplicationFocus(false);
        EXPECT_TRUE(ShownWindows().empty()) << button;
        EXPECT_FALSE(Switcher()->isWindowOpen);
        // Focus is given back before the next round, so the next button is clicked in an
        // application that has focus again.
        services->engine().SendApplicationFocus(true);
    }
    ClickOn(MenuNames::OptionsButton);
    services->engine().SendApplicationFocus(false);
    EXPECT_TRUE(Shown(Prefabs::OptionsWindowName)) << "only those two";
}

TEST_F(MenuWindowSwitchTest, AResultsScreensStoreButtonOpensTheStoreOnArrival) {
    // The flag is session state, set before the menu loads because the menu acts on it while
    // opening. The menu also clears it, or the next ordinary visit would open the store again.
    GameSession::openStoreOnMenu = true;
    OpenMenu();
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{std::string(MenuNames::StoreWindow)});
    EXPECT_FALSE(GameSession::openStoreOnMenu);
    EXPECT_EQ(Events("Menu - Store").size(), 1u);
}

// Where the screens before the menu put their confirms, at 16:9 and at 4:3: a double press
// that goes on into the menu must not meet Quit, nor Quit's own Yes.
TEST_F(MenuWindowSwitchTest, QuitStandsWhereNoConfirmOfTheScreensBeforeStood) {
    struct Confirm {
        const char* scene;
        std::string_view widget;
    };
    // Each row is a scene to load and one button in it. Add a row when a screen that leads to the
    // menu gets a new button, otherwise its place is not compared with Quit.
    const Confirm confirms[] = {
        {"Win", ResultNames::PlayAgainButton},         {"Win", ResultNames::BackToMenuButton},
        {"Win", ResultNames::GoToStoreButton},         {"Win", ResultNames::HospitalLaterButton},
        {"Over", ResultNames::PlayAgainButton},        {"Over", ResultNames::BackToMenuButton},
        {"Over", ResultNames::GoToStoreButton},        {"Hud", Prefabs::HudNames::QuitToMenuButton},
        {"Hud", Prefabs::HudNames::ReviveCancelButton}, {"Hud", Prefabs::HudNames::ResumeButton},
    };
    RegisterResultScenes(services->scenes());
    // The HUD is registered as a scene of its own, so the loop below can load it by name just like
    // the result screens.
    services->scenes().RegisterScene("Hud", [](Scene& scene) { Prefabs::Hud(scene); });
    // Searches all objects of the loaded scene, hidden ones included, since many of these buttons
    // belong to windows that are not open. Destroyed objects are passed over, as one may still be
    // listed under the same name.
    const auto find = [this](std::string_view name) -> GameObject* {
        for (const auto& object : scene().Objects()) {
            if (object->name() == name && !object->IsDestroyed()) return object.get();
        }
        return nullptr;
    };
    // The comparisons are strict, so rects that merely touch do not overlap: one from x 0 to 100
    // and one starting at x 100 fail the test 100 < 100.
    const auto overlap = [](const ScreenRect& a, const ScreenRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const UiPoint surface : {UiPoint{1280, 720}, UiPoint{960, 720}}) {
        SCOPED_TRACE(surface.x);
        const int width = static_cast<int>(surface.x), height = static_cast<int>(surface.y);
        OpenMenu();
        // Kept as a value while the menu is still loaded. The loop below replaces the menu with
        // other scenes, after which the button can no longer be asked for its place.
        const ScreenRect quit = ScreenRectOf(*Widget(MenuNames::QuitButton), width, height);
        EXPECT_FALSE(overlap(quit, ScreenRectOf(*Widget(MenuNames::QuitYesButton), width, height))) << "Yes is not under Quit";
        EXPECT_FALSE(overlap(quit, ScreenRectOf(*Widget(MenuNames::PlayButton), width, height)));
        for (const Confirm& confirm : confirms) {
            SCOPED_TRACE(std::string(confirm.scene) + " " + std::string(confirm.widget));
            services->scenes().LoadSceneNow(confirm.scene);
            Step();
            GameObject* widget = find(confirm.widget);
            ASSERT_NE(widget, nullptr);
            EXPECT_FALSE(overlap(quit, ScreenRectOf(*widget, width, height)));
        }
    }
}

} // namespace
