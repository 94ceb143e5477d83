// Z asks the window for a picture at five times the screen's size, named with a running
// index that never lands on a picture already taken.

#include "app/common/GameServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/render/ScreenCapture.h"
#include "game/frontend/AdHocScreenshots.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using namespace ng;

namespace {

constexpr double Frame = 1.0 / 60.0;

class AdHocScreenshotsTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    // Owned by the services, so it dangles once they are reset.
    ScriptedInput* input = nullptr;

    void SetUp() override {
        auto scripted = std::make_unique<ScriptedInput>();
        // The raw pointer has to be taken before the move below, which leaves the unique_ptr
        // empty.
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
        services->engine().ActiveScene().CreateGameObject("Shots")->AddComponent<AdHocScreenshots>();
        // Stands in for a window that will take the pictures. Without a taker a request is logged
        // and dropped instead of waiting.
        ScreenCapture::SetTaker(true);
    }
    void TearDown() override {
        ScreenCapture::SetTaker(false);
        services.reset();
        Messenger::ClearAllMessageTables();
    }
    void Press() {
        input->Tap(AdHocScreenshots::Key);
        services->engine().Step(Frame);
        services->engine().Step(Frame);
    }
};

TEST_F(AdHocScreenshotsTest, EachPressAsksForTheNextRoomAtFiveTimesTheScreen) {
    services->engine().Step(Frame);
    EXPECT_EQ(ScreenCapture::WaitingCount(), 0u) << "nothing without the key";
    // Occupies index 1. The first press gets room_0.png, and the second skips the existing
    // room_1.png and gets room_2.png. It does not fall back to 0, although the test never writes
    // that file.
    std::ofstream(data.Path() / "room_1.png") << "an earlier shot";
    Press();
    Press();
    const auto first = ScreenCapture::Take();
    const auto second = ScreenCapture::Take();
    // Both requests must exist before they are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->file, data.Path() / "room_0.png");
    EXPECT_EQ(first->scale, 5);
    EXPECT_EQ(second->file, data.Path() / "room_2.png") << "room_1.png is kept";
    // Two presses leave two requests, so a third Take comes back empty.
    EXPECT_FALSE(ScreenCapture::Take());
}

TEST_F(AdHocScreenshotsTest, WithoutAWindowTheRequestIsLoggedAndDropped) {
    ScreenCapture::SetTaker(false);
    // Must exist before the press, so that the line logged during it is captured.
    LogCapture log;
    Press();
    EXPECT_TRUE(log.Contains("no window to take"));
    EXPECT_TRUE(log.Contains("room_0.png"));
    EXPECT_EQ(ScreenCapture::WaitingCount(), 0u);
}

} // namespace
