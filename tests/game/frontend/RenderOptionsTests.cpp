// The picture's cost options: the render scale and quality rows show what is stored, a
// change reaches the renderer's setting at once and is stored, a stored value out of
// range (or a preset that does not exist) is mended with one log line, a level's start
// puts the stored choice back, and the command line's choice holds for the run only.

#include "OptionsWindowScene.h"

#include "engine/render/RenderQuality.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/GameSettings.h"
#include "game/frontend/RenderOptions.h"

using namespace ng;
namespace Names = ng::Prefabs::OptionsNames;

namespace {

// Works the render scale and quality sliders of a real options window and checks what comes out at
// the three places a choice can land: the text beside the slider, the stored preferences, and the
// current RenderQualitySetting. The tests that concern stored values write them first and only
// then open the window, load a level or call Apply, because that is when the values are picked up.
// The setting and the run's override are reached through static calls and are not part of the
// scene, so TearDown puts both back before the base class takes the scene down.
class RenderOptionsTest : public test::OptionsWindowScene {
protected:
    void TearDown() override {
        // Without this the Medium or Low preset of the command line test would still be in force
        // for whichever test runs next.
        RenderOptions::Override(std::nullopt, std::nullopt);
        RenderQualitySetting::Set({});
        OptionsWindowScene::TearDown();
    }
    static const RenderQuality& Chosen() { return RenderQualitySetting::Current(); }
};

TEST_F(RenderOptionsTest, TheRowsStartAtHighAndFullScaleAndAChangeIsAppliedAtOnceAndStored) {
    Open();
    EXPECT_FLOAT_EQ(SliderNamed(Names::RenderScale).value(), 1);
    EXPECT_EQ(ValueShown(Names::RenderScale), "100%");
    EXPECT_FLOAT_EQ(SliderNamed(Names::Quality).value(), 2);
    EXPECT_EQ(ValueShown(Names::Quality), "High");

    // No frame is stepped between this call and the checks below, so the setting, the stored value
    // and the text must all be updated from within SetValue.
    SliderNamed(Names::RenderScale).SetValue(0.75f);
    EXPECT_FLOAT_EQ(Chosen().renderScale, 0.75f);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::RenderScale), 0.75f);
    EXPECT_EQ(ValueShown(Names::RenderScale), "75%");

    // A preset brings its own scale, which the scale row then changes on its own.
    struct Case {
        // The quality slider's position: 0 is Low, 1 is Medium and 2 is High.
        float step;
        QualityPreset preset;
        const char* stored;
        const char* shown;
        const char* scaleShown;
    };
    // The row stands at High when the loop begins, so starting with Low makes each pass a real
    // change of the slider. High has to come last because the checks after the loop expect its
    // light count.
    for (const Case c : {Case{0, QualityPreset::Low, "low", "Low", "50%"}, Case{1, QualityPreset::Medium, "medium", "Medium", "75%"},
                         Case{2, QualityPreset::High, "high", "High", "100%"}}) {
        SCOPED_TRACE(c.stored);
        SliderNamed(Names::Quality).SetValue(c.step);
        // Lights and desaturation are compared with the preset itself, so retuning them does not
        // break the test. The scales are also pinned by the texts: 50%, 75% and 100%.
        const RenderQuality preset = RenderQuality::Preset(c.preset);
        EXPECT_EQ(Chosen().maxLights, preset.maxLights);
        EXPECT_EQ(Chosen().desaturation, preset.desaturation);
        EXPECT_FLOAT_EQ(Chosen().renderScale, preset.renderScale);
        EXPECT_EQ(Preferences().GetString(PreferenceKeys::Quality), c.stored);
        EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::RenderScale), preset.renderScale);
        EXPECT_EQ(ValueShown(Names::Quality), c.shown);
        EXPECT_EQ(ValueShown(Names::RenderScale), c.scaleShown);
        EXPECT_FLOAT_EQ(SliderNamed(Names::RenderScale).value(), preset.renderScale);
    }
    SliderNamed(Names::RenderScale).SetValue(0.6f);
    EXPECT_FLOAT_EQ(Chosen().renderScale, 0.6f);
    EXPECT_EQ(Chosen().maxLights, RenderQuality::Preset(QualityPreset::High).maxLights) << "still the high preset's lights";
    // Keeps the light count a useful sign of the preset: if Low and High had the same number, the
    // check above could not tell them apart.
    EXPECT_LT(RenderQuality::Preset(QualityPreset::Low).maxLights, RenderQuality::Preset(QualityPreset::High).maxLights);
}

TEST_F(RenderOptionsTest, StoredValuesComeBackAndBadOnesAreMendedWithOneLogLine) {
    struct Case {
        const char* what;
        float scale;
        const char* quality;
        float scaleShown;
        float stepShown;
        int logLines;
    };
    // A scale outside 0.5 to 1 moves to the nearer end, so 0.2 becomes 0.5 and 3 becomes 1. Preset
    // names must match exactly: "ultra" and "LOW" both fall back to step 2, High, and leave the
    // stored scale alone, as 0.6 shows. No row has more than one bad value, so the expected count
    // is 0 or 1.
    const Case cases[] = {
        {"as stored", 0.8f, "medium", 0.8f, 1, 0},
        {"too small a scale", 0.2f, "low", 0.5f, 0, 1},
        {"too large a scale", 3, "high", 1, 2, 1},
        {"an unknown preset", 0.6f, "ultra", 0.6f, 2, 1},
        {"a preset in capitals", 1, "LOW", 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences().SetFloat(PreferenceKeys::RenderScale, c.scale);
        Preferences().SetString(PreferenceKeys::Quality, c.quality);
        // Capturing starts before the window opens, because the mending happens while it opens.
        // The same capture stays alive over both openings of a case.
        LogCapture log;
        Reopen();
        EXPECT_FLOAT_EQ(SliderNamed(Names::RenderScale).value(), c.scaleShown);
        EXPECT_FLOAT_EQ(SliderNamed(Names::Quality).value(), c.stepShown);
        EXPECT_EQ(log.Count("\" holds"), c.logLines) << log.Text();
        // Reopen resets the session, so the values are read from the store again. The count runs
        // on from the first opening, so an unchanged number means that the second one logged
        // nothing.
        Reopen();
        EXPECT_EQ(log.Count("\" holds"), c.logLines) << "mended where it is stored, so told once";
    }
}

TEST_F(RenderOptionsTest, ALevelStartPutsTheStoredChoiceIntoTheRenderer) {
    Preferences().SetFloat(PreferenceKeys::RenderScale, 0.6f);
    Preferences().SetString(PreferenceKeys::Quality, "low");
    // Starts from the default setting, so the checks can only pass if the GameSettings component
    // brought the stored choice in. No options window is opened here.
    RenderQualitySetting::Set({});
    Load([](Scene& level) { level.CreateGameObject("GameSettings")->AddComponent<GameSettings>(); });
    EXPECT_FLOAT_EQ(Chosen().renderScale, 0.6f);
    EXPECT_EQ(Chosen().maxLights, RenderQuality::Preset(QualityPreset::Low).maxLights);
}

TEST_F(RenderOptionsTest, TheCommandLinesChoiceHoldsForTheRunWithoutBeingStored) {
    // Only the scale is stored. The quality key stays absent so that its absence can later prove
    // that Apply wrote nothing.
    Preferences().SetFloat(PreferenceKeys::RenderScale, 0.9f);
    RenderOptions::Override(QualityPreset::Medium, 0.5f);
    RenderOptions::Apply();
    // The explicit 0.5 wins over both the stored 0.9 and the 0.75 that Medium would bring.
    EXPECT_FLOAT_EQ(Chosen().renderScale, 0.5f);
    EXPECT_EQ(Chosen().maxLights, RenderQuality::Preset(QualityPreset::Medium).maxLights);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::RenderScale), 0.9f);
    EXPECT_FALSE(Preferences().HasKey(PreferenceKeys::Quality));

    Open();
    EXPECT_EQ(ValueShown(Names::RenderScale), "50%") << "the rows show what is drawn";
    SliderNamed(Names::RenderScale).SetValue(0.7f);
    EXPECT_FLOAT_EQ(Chosen().renderScale, 0.7f) << "the player's pick replaces the run's";
    EXPECT_EQ(Chosen().maxLights, RenderQuality::Preset(QualityPreset::Medium).maxLights) << "the other stays the run's";

    // With no scale given, the scale comes from the preset: Low's 0.5 replaces the 0.7 the player
    // has just picked.
    RenderOptions::Override(QualityPreset::Low, std::nullopt);
    RenderOptions::Apply();
    EXPECT_FLOAT_EQ(Chosen().renderScale, RenderQuality::Preset(QualityPreset::Low).renderScale) << "a preset alone brings its scale";
}

} // namespace
