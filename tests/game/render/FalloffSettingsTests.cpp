// The level's falloff reaches the shaders' globals and the main camera as soon as the
// component is created.

#include "game/render/FalloffSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// Creates a FalloffSettings in an empty scene and reads what it wrote to the shader globals and to
// the camera tagged as the main one. The component acts when it wakes, so the camera and any
// settings have to be in place before that. The globals outlive the engine, so they are cleared
// around each test.
class FalloffSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ShaderGlobals::Clear(); }
    void TearDown() override { ShaderGlobals::Clear(); }

    Camera* MainCamera() {
        GameObject* eyes = engine.ActiveScene().CreateGameObject("MainCamera");
        eyes->SetTag("MainCamera");
        auto* camera = eyes->AddComponent<Camera>();
        // Mid grey differs from every colour the tests expect, so an untouched background fails.
        camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
        return camera;
    }

    Engine engine;
};

} // namespace

TEST_F(FalloffSettingsTest, TheDefaultsGoToTheGlobalsAndTheCameraBackground) {
    Camera* camera = MainCamera();
    engine.ActiveScene().CreateGameObject("FalloffSettings")->AddComponent<FalloffSettings>();
    // The fallbacks, -1 here and white below, differ from the defaults, so a global that was not
    // written cannot pass.
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_FalloffFactor", -1), 0.1f);
    EXPECT_EQ(ShaderGlobals::GetColor("_FalloffColor", Color::White()), Color::Black());
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_DesaturationLevel", -1), 0.3f);
    EXPECT_EQ(camera->backgroundColor, Color::Black());
}

TEST_F(FalloffSettingsTest, SceneValuesAreTakenAndBothKeywordsGoOffWhateverTheFlagsSay) {
    Camera* camera = MainCamera();
    // Both keywords start enabled; otherwise the final checks would pass even if the component did
    // nothing to them.
    ShaderGlobals::EnableKeyword("TURN_OFF_FALLOFF");
    ShaderGlobals::EnableKeyword("TURN_OFF_LIGHTMAP");
    // Values a scene sets are in place before the component wakes: it is added inactive.
    GameObject* holder = engine.ActiveScene().CreateGameObject("FalloffSettings");
    holder->SetActive(false);
    auto* settings = holder->AddComponent<FalloffSettings>();
    settings->falloffFactor = 0.25f;
    settings->falloffColor = {0.1f, 0.2f, 0.3f, 1};
    settings->desaturationLevel = 0.8f;
    settings->turnOffFalloff = true;
    settings->turnOffLightmap = true;
    // Activation wakes the component, which now finds the values set above. Added to an active
    // object, it would have published its defaults first.
    holder->SetActive(true);

    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_FalloffFactor"), 0.25f);
    EXPECT_EQ(ShaderGlobals::GetColor("_FalloffColor"), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_DesaturationLevel"), 0.8f);
    EXPECT_EQ(camera->backgroundColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FALSE(ShaderGlobals::IsKeywordEnabled("TURN_OFF_FALLOFF"));
    EXPECT_FALSE(ShaderGlobals::IsKeywordEnabled("TURN_OFF_LIGHTMAP"));
}

TEST_F(FalloffSettingsTest, ALevelWithoutAMainCameraStillGetsItsGlobals) {
    // No camera is made here, so waking must cope with finding none and still write the globals.
    engine.ActiveScene().CreateGameObject("FalloffSettings")->AddComponent<FalloffSettings>();
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_FalloffFactor", -1), 0.1f);
}
