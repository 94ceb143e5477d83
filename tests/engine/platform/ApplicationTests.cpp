/*
 * Checks the process-wide application settings and the hooks through which a front end can open
 * links, show toasts and change the display mode. Requests are logged and passed to a hook if one
 * is set; links and display modes are also remembered for later queries. All of it is static
 * state, so the fixture resets it around each test.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ng {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    // Hooks set by these tests capture local variables by reference. Dropping them here keeps a
    // later request from calling into a test that has ended.
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, HeadlessDefaults) {
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::Mobile);
    EXPECT_TRUE(Application::IsInternetReachable());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::LastOpenedURL(), "");
    EXPECT_FALSE(Application::Version().empty());
}

TEST_F(ApplicationTest, OpenURLIsLoggedRememberedAndHandedToTheOpener) {
    LogCapture log;
    // No opener is set yet, so this also shows that a request without one is still logged and
    // remembered.
    Application::OpenURL("https://example.com/first");
    EXPECT_TRUE(log.Contains("open URL: https://example.com/first"));
    EXPECT_EQ(Application::LastOpenedURL(), "https://example.com/first");

    std::string opened;
    // Assigning to a std::string copies the text, so the check does not depend on how long the
    // view stays valid.
    Application::SetUrlOpener([&](std::string_view url) { opened = url; });
    Application::OpenURL("https://example.com/second");
    EXPECT_EQ(opened, "https://example.com/second");
    EXPECT_EQ(Application::LastOpenedURL(), "https://example.com/second");
}

TEST_F(ApplicationTest, ToastsAreLoggedAndHandedToThePresenter) {
    std::string shown;
    Application::SetToastPresenter([&](std::string_view text) { shown = text; });
    LogCapture log;
    Application::ShowToast("Saved");
    EXPECT_TRUE(log.Contains("Saved"));
    EXPECT_EQ(shown, "Saved");
}

TEST_F(ApplicationTest, ADisplayModeRequestIsLoggedRememberedAndHandedToTheHandler) {
    // Converts to false until something has been requested, which keeps "never asked" apart from a
    // request with both flags off.
    EXPECT_FALSE(Application::LastDisplayModeRequest()) << "nothing asked yet";
    LogCapture log;
    Application::RequestDisplayMode(false, true);
    EXPECT_TRUE(log.Contains("display mode: windowed, vsync"));
    // The fields are fullscreen, then vsync, so {false, true} is the "windowed, vsync" of the log
    // line.
    EXPECT_EQ(Application::LastDisplayModeRequest(), (Application::DisplayMode{false, true}));

    std::vector<Application::DisplayMode> handled;
    // Set after the first request on purpose: the list below holds just the two later ones, so a
    // new handler is not sent earlier requests.
    Application::SetDisplayModeHandler([&](bool fullscreen, bool vsync) { handled.push_back({fullscreen, vsync}); });
    Application::RequestDisplayMode(true, false);
    Application::RequestDisplayMode(false, false);
    EXPECT_EQ(handled, (std::vector<Application::DisplayMode>{{true, false}, {false, false}}));
    EXPECT_EQ(Application::LastDisplayModeRequest(), (Application::DisplayMode{false, false}));

    // Clears the remembered request and the handler together. The request that follows must leave
    // the list at two entries.
    Application::Reset();
    EXPECT_FALSE(Application::LastDisplayModeRequest());
    Application::RequestDisplayMode(true, true);
    EXPECT_EQ(handled.size(), 2u) << "Reset lets go of the handler";
}

TEST_F(ApplicationTest, ResetForgetsSettingsAndBackends) {
    int opened = 0;
    Application::SetUrlOpener([&](std::string_view) { ++opened; });
    Application::SetPlatform(RuntimePlatform::Desktop);
    Application::SetInternetReachable(false);
    Application::SetNeverSleep(true);
    Application::SetTargetFrameRate(30);
    // Sets a flag that can be queried and returns, so the test goes on and can check that Reset()
    // clears it.
    Application::Quit();

    Application::Reset();
    // Uses the opener's counter to show that the hook is gone: had it survived, the count would be
    // 1.
    Application::OpenURL("https://example.com");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::Mobile);
    EXPECT_TRUE(Application::IsInternetReachable());
    EXPECT_FALSE(Application::GetNeverSleep());
    // Compares against the value set above, so the test does not depend on what the default rate
    // is.
    EXPECT_NE(Application::GetTargetFrameRate(), 30);
    EXPECT_FALSE(Application::QuitRequested());
}

} // namespace
} // namespace ng
