// The look options in the pause menu: each shows what is stored, and a change reaches the
// player at once, is cached and stored.

#include "FlowTestScene.h"

#include "engine/character/FirstPersonController.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/GameSettings.h"
#include "game/frontend/ViewOptions.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/PlayerPrefab.h"

using namespace ng;

namespace {

class OptionsTest : public test::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        Load([](Scene& level) {
            Prefabs::PlayerRig(level, {0, 0, 0}, 0);
            Prefabs::Hud(level);
        });
        // The options wake with the menu, the first time it opens.
        Prefabs::FindInHud(scene(), Prefabs::HudNames::PauseMenu)->SetActive(true);
        Step();
    }
    template <typename T>
    T& Control(std::string_view name) {
        return *Prefabs::FindInHud(scene(), name)->GetComponent<T>();
    }
    const std::string& Caption(std::string_view name) { return Control<Text>(name).text; }
    FirstPersonController& Player() { return *scene().FindObjectOfType<FirstPersonController>(); }
    PreferenceStore& Preferences() { return Storage::Current().Preferences(); }
};

TEST_F(OptionsTest, AFreshInstallShowsTheDefaults) {
    EXPECT_FLOAT_EQ(Control<Slider>(Prefabs::HudNames::SensitivitySlider).value(), 5);
    EXPECT_EQ(Caption(Prefabs::HudNames::SensitivitySlider), "Look sensitivity 5.0");
    EXPECT_FALSE(Control<Toggle>(Prefabs::HudNames::InvertLookToggle).isOn());
    EXPECT_FLOAT_EQ(Control<Slider>(Prefabs::HudNames::FieldOfViewSlider).value(), 60);
    EXPECT_EQ(Caption(Prefabs::HudNames::FieldOfViewSlider), "Field of view 60");
}

TEST_F(OptionsTest, SensitivityShowsOneDecimalAndStoresTheValueItself) {
    Control<Slider>(Prefabs::HudNames::SensitivitySlider).SetValue(7.25f);
    EXPECT_EQ(Caption(Prefabs::HudNames::SensitivitySlider), "Look sensitivity 7.3");
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::Sensitivity), 7.25f);
    EXPECT_FLOAT_EQ(*GameSession::sensitivity, 7.25f);
    EXPECT_FLOAT_EQ(Player().look.sensitivityScale, GameSettings::LookScaleFor(7.25f));
}

TEST_F(OptionsTest, TheViewOptionsReachThePlayerAndAreStored) {
    Control<Toggle>(Prefabs::HudNames::InvertLookToggle).SetIsOn(true);
    EXPECT_TRUE(Player().look.invertY);
    EXPECT_TRUE(ViewOptions::InvertY());
    Control<Slider>(Prefabs::HudNames::FieldOfViewSlider).SetValue(82.4f);
    EXPECT_FLOAT_EQ(scene().Find("MainCamera")->GetComponent<Camera>()->fieldOfView, 82);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::FieldOfView), 82);
    EXPECT_EQ(Caption(Prefabs::HudNames::FieldOfViewSlider), "Field of view 82");
}

} // namespace
