// The screens around a run until the real menus exist: the start screen's buttons take
// real clicks and keys, and every way out of a run ends on the start screen.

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

class StandInScreensTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    ScriptedInput* input = nullptr;
    std::unique_ptr<GameServices> services;

    void SetUp() override {
        GameSession::Reset();
        Application::Reset();
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
        Screens::RegisterStandIns(services->scenes());
    }
    void TearDown() override {
        services.reset();
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
        Application::Reset();
    }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) services->engine().Step(1.0 / 60.0);
    }
    void Open(const char* scene) {
        services->scenes().LoadSceneNow(scene);
        Run(0.1);
    }
    std::string Active() { return services->scenes().ActiveSceneName(); }
    void ClickOn(const char* name) {
        GameObject* button = GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        const ScreenRect rect = ScreenRectOf(*button, 1280, 720);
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
        const char* screen; // where it stops for the player; nullptr: straight on to the menu
    };
    const Case cases[] = {
        {"an escape with the story ending", "Outro", true, "Win"},
        {"an escape through the post-game stop", "PostGameAd", true, "Win"},
        {"quitting from the pause menu", "PostGameAd", false, nullptr},
        {"the menu loader", "MenuLoader", false, nullptr},
        {"a lost run", "Over", false, "Over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession::escaped = c.escaped;
        Open(c.first);
        Run(1.5);
        if (c.screen) {
            EXPECT_EQ(Active(), c.screen) << "waits for the player";
            ClickOn("ContinueButton");
            Run(0.1);
        }
        EXPECT_EQ(Active(), Screens::StartScreen);
        EXPECT_FALSE(GameSession::escaped) << "the stop clears the flag once used";
    }
}

} // namespace
