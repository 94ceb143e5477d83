// The internet-required window and the offline notice: the window stays until closed,
// also once the connection is back; the notice follows the connection frame by frame.

#include "app/common/GameServices.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "game/ads/InternetConnectionRequired.h"
#include "game/ads/internetcheck.h"
#include "game/core/GameSession.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// Builds one scene with both features in it. Application keeps its reachability outside the
// fixture, so it is reset before and after each test.
class InternetNoticeTest : public ::testing::Test {
protected:
    // Declared before the services, so the folder exists before they are built and is removed
    // after them.
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    // Both objects belong to the scene. The pointers are filled in when the scene builder runs, so
    // they are null until the load in SetUp.
    GameObject* window = nullptr;
    GameObject* notice = nullptr;

    void SetUp() override {
        Application::Reset();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
        services->scenes().RegisterScene("Screen", [this](Scene& screen) {
            window = screen.CreateGameObject("InternetRequiredWindow");
            window->AddComponent<Canvas>();
            // Starts hidden, so a visible window in the test can only come from ShowWindow().
            window->SetActive(false);
            screen.CreateGameObject("InternetConnectionRequired")->AddComponent<InternetConnectionRequired>()->internetConnectionCanvas =
                Handle<Canvas>(window->GetComponent<Canvas>());
            GameObject* offer = screen.CreateGameObject("Offer");
            // The notice is a child of the offer, and the component sits on the offer. Hiding the
            // notice therefore leaves the object that has to show it again active.
            notice = screen.CreateGameObject("CheckYourConnection", offer);
            notice->SetActive(false);
            offer->AddComponent<internetcheck>()->checkyourConnection = Handle<GameObject>(notice);
        });
        services->scenes().LoadSceneNow("Screen");
        // Gives the new components one frame before a test looks at them.
        Step();
    }
    void TearDown() override {
        // The services go first, while the platform state they ran with is still in place.
        services.reset();
        Application::Reset();
    }
    void Step() { services->engine().Step(1.0 / 60.0); }
};

TEST_F(InternetNoticeTest, TheWindowStaysUntilClosedEvenOnceTheConnectionIsBack) {
    InternetConnectionRequired* required = InternetConnectionRequired::Instance();
    Application::SetInternetReachable(false);
    required->ShowWindow();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_TRUE(required->IsInternetConnectionCanvasOpened());
    Application::SetInternetReachable(true);
    // Sixty steps of 1/60 s make one second online, enough for a per-frame check to close the
    // window if there were one.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_TRUE(window->activeSelf()) << "it does not close by itself";
    required->CloseWindow();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(required->IsInternetConnectionCanvasOpened());
}

TEST_F(InternetNoticeTest, TheNoticeShowsExactlyWhileOffline) {
    // The sequence goes offline twice and comes back once, so a notice that appears but never
    // hides, or works a single time, fails.
    for (const bool online : {true, false, true, false}) {
        Application::SetInternetReachable(online);
        Step();
        EXPECT_EQ(notice->activeSelf(), !online) << (online ? "online" : "offline");
    }
}

} // namespace
