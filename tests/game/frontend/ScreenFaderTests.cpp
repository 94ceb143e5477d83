// The full-screen fade: a level starts covered and clears over the fade time; a catch
// darkens it again and a revive clears it.

#include "FlowTestScene.h"

#include "engine/render/Camera.h"
#include "game/frontend/ScreenFadeControl.h"
#include "game/frontend/ScreenFader.h"

using namespace ng;

namespace {

class ScreenFaderTest : public test::FlowTestScene {
protected:
    ScreenFader* fader = nullptr;

    void SetUp() override {
        FlowTestScene::SetUp();
        Load([this](Scene& level) {
            level.CreateGameObject("MainCamera")->AddComponent<Camera>();
            fader = level.CreateGameObject("ScreenFader")->AddComponent<ScreenFader>();
        });
    }
    // Frames of the fixed step a whole fade takes.
    int FadeFrames() const { return static_cast<int>(fader->fadeTime / fader->fixedStep + 0.5f); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
};

TEST_F(ScreenFaderTest, LevelStartsCoveredAndClearsOverTheFadeTime) {
    // The first frame started the fade-in and took one step of it.
    EXPECT_TRUE(fader->IsFading());
    EXPECT_GT(fader->Alpha(), 0.95f);
    EXPECT_TRUE(fader->PaintersActive());
    Frames(FadeFrames() / 2 - 1);
    EXPECT_NEAR(fader->Alpha(), 0.5f, 0.02f);
    Frames(FadeFrames() / 2 + 2);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0);
    EXPECT_FALSE(fader->faded);
    EXPECT_FALSE(fader->IsFading());
    Step(); // painters go at the end of the frame they were destroyed in
    EXPECT_EQ(FindObjectOfType<ScreenFadeControl>(), nullptr);
}

TEST_F(ScreenFaderTest, FadeOutCoversAndFadeInClearsAgain) {
    Frames(FadeFrames() + 2);
    ASSERT_FLOAT_EQ(fader->Alpha(), 0);

    fader->FadeOut(1);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0) << "the fader reacts on its next frame";
    Frames(30);
    EXPECT_NEAR(fader->Alpha(), 0.5f, 0.02f);
    auto* painter = FindObjectOfType<ScreenFadeControl>();
    ASSERT_NE(painter, nullptr);
    EXPECT_NEAR(painter->OverlayColor().a, fader->Alpha(), 1e-6f);
    Frames(40);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1);
    EXPECT_TRUE(fader->faded);
    EXPECT_TRUE(fader->PaintersActive()) << "a finished fade-out keeps the screen black";

    fader->FadeIn(1);
    Frames(70);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0);
}

TEST_F(ScreenFaderTest, ReversingMidwayCarriesOnFromTheAlphaReached) {
    Frames(FadeFrames() + 2);
    fader->FadeOut(1);
    Frames(30);
    const float reached = fader->Alpha();
    fader->FadeIn(1);
    Step();
    EXPECT_LT(fader->Alpha(), reached);
    EXPECT_GT(fader->Alpha(), reached - 0.05f);
    Frames(40);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0);
    EXPECT_FALSE(fader->faded);
}

TEST_F(ScreenFaderTest, OffAndOnInOneStepOnlyFadesIn) {
    fader->fadeIn = false;
    fader->fadeIn = true;
    Frames(FadeFrames() + 2);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0);
}

} // namespace
