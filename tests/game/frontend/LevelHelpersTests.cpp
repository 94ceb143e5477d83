// The small helpers every level carries, in the Mansion as it is built: the screen kept
// awake, and Z's screenshots only where there is a keyboard.

#include "FlowTestScene.h"

#include "engine/render/ScreenCapture.h"
#include "game/frontend/AdHocScreenshots.h"

using namespace ng;

namespace {

class LevelHelpersTest : public test::FlowTestScene {
protected:
    void TearDown() override {
        ScreenCapture::SetTaker(false);
        FlowTestScene::TearDown();
    }
};

TEST_F(LevelHelpersTest, TheLevelKeepsTheScreenAwakeAndTakesScreenshotsOnlyWithAKeyboard) {
    for (RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::Mobile}) {
        const bool desktop = platform == RuntimePlatform::Desktop;
        SCOPED_TRACE(desktop ? "desktop" : "mobile");
        TearDown();
        SetUp();
        Application::SetPlatform(platform);
        ScreenCapture::SetTaker(true);
        services->scenes().LoadSceneNow("Mansion");
        Step();
        EXPECT_TRUE(Application::GetNeverSleep());
        input->Tap(AdHocScreenshots::Key);
        Step();
        Step();
        const auto shot = ScreenCapture::Take();
        EXPECT_EQ(shot.has_value(), desktop);
        if (shot) {
            EXPECT_EQ(shot->file.filename(), "room_0.png");
        }
    }
}

} // namespace
