// The options window's settings: each shows what is stored, and a change is applied at
// once, cached in the session where the session keeps it, and stored; a stored value out
// of its range is clamped with one log line.

#include "OptionsWindowScene.h"

#include "engine/character/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Button.h"
#include "game/core/MessageIds.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/Captions.h"
#include "game/frontend/DisplayOptions.h"
#include "game/frontend/GameSettings.h"
#include "game/frontend/OptionsBrightness.h"
#include "game/frontend/SoundOptions.h"
#include "game/frontend/ViewOptions.h"

using namespace ng;
namespace Names = ng::Prefabs::OptionsNames;

namespace {

// Changes the options window's controls and checks every place a setting has to reach: the
// preferences, the session's cached copy and the live object it affects, such as the audio, the
// player's look, the camera or the display request. Several tests then open the window again or
// load a level with GameSettings, to show that the stored value is read back and applied by a
// fresh start. Preferences, session, audio and shader globals outlive a scene, so a test resets
// whichever of them would hide a missing update.
class OptionsTest : public test::OptionsWindowScene {
protected:
    // The search result is dereferenced unchecked, so this needs a scene with a player in it; the
    // menu scene has none.
    FirstPersonController& Player() { return *scene().FindObjectOfType<FirstPersonController>(); }
    AudioManager& Audio() { return AudioManager::Current(); }
};

TEST_F(OptionsTest, AFreshInstallShowsTheDefaults) {
    // Emptied before the window opens, so the 0.5 found later must have been set by the brightness
    // control as it started, and not left over from elsewhere.
    ShaderGlobals::Clear();
    Open();
    struct Case {
        std::string_view slider;
        float value;
        const char* shown;
    };
    const Case sliders[] = {
        {Names::MasterVolume, 1, "100%"}, {Names::Music, 1, "100%"},       {Names::Sound, 1, "100%"},
        {Names::Brightness, 0.5f, "50%"}, {Names::FieldOfView, 60, "60"}, {Names::Sensitivity, 5, "5.0"},
    };
    for (const Case& c : sliders) {
        // The slider's number and the text beside it are checked apart, since each has its own
        // format: brightness 0.5 reads "50%", field of view 60 reads "60" and sensitivity 5 reads
        // "5.0".
        EXPECT_FLOAT_EQ(SliderNamed(c.slider).value(), c.value) << c.slider;
        EXPECT_EQ(ValueShown(c.slider), c.shown) << c.slider;
    }
    const std::pair<std::string_view, bool> toggles[] = {{Names::Captions, false}, {Names::Fullscreen, true}, {Names::Vsync, true},
                                                         {Names::InvertLook, false}, {Names::DynamicJoystick, false}};
    for (const auto& [name, on] : toggles) EXPECT_EQ(ToggleNamed(name).isOn(), on) << name;
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat(OptionsBrightness::ShaderProperty, -1), 0.5f) << "set when the control starts";
    EXPECT_FLOAT_EQ(Audio().MasterVolumeLevel(), 1);
    // No display request may exist at this point: showing the stored switches must not count as
    // changing them.
    EXPECT_FALSE(Application::LastDisplayModeRequest()) << "opening the window asks the display for nothing";
}

TEST_F(OptionsTest, SensitivityShowsOneDecimalAndStoresTheValueItself) {
    Open();
    SliderNamed(Names::Sensitivity).SetValue(7.25f);
    // 7.25 lies exactly between 7.2 and 7.3, so the text has to round halves up; rounding ties to
    // even would show "7.2". The stored and cached values keep the full 7.25.
    EXPECT_EQ(ValueShown(Names::Sensitivity), "7.3");
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::Sensitivity), 7.25f);
    EXPECT_FLOAT_EQ(*GameSession::sensitivity, 7.25f);
    EXPECT_FLOAT_EQ(Player().look.sensitivityScale, GameSettings::LookScaleFor(7.25f));
}

TEST_F(OptionsTest, SensitivityChangedInTheMenuIsOnlyStoredAndTheNextLevelAppliesItHalfASecondIn) {
    // The menu has no player, so changing the slider must cope with finding nobody to apply the
    // value to.
    Open(Where::Menu);
    SliderNamed(Names::Sensitivity).SetValue(10);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::Sensitivity), 10);
    EXPECT_FLOAT_EQ(*GameSession::sensitivity, 10);
    EXPECT_EQ(scene().FindObjectOfType<FirstPersonController>(), nullptr);

    Load([](Scene& level) {
        // Only now is there a player. GameSettings has to pick up the value the menu stored, since
        // the slider itself is gone with the menu scene.
        Prefabs::PlayerRig(level, {0, 0, 0}, 0);
        level.CreateGameObject("GameSettings")->AddComponent<GameSettings>();
    });
    EXPECT_FLOAT_EQ(Player().look.sensitivityScale, 1) << "not before the rig has settled";
    // Runs just past the half second delay; the scale is still 1 before this and the one for a
    // sensitivity of 10 after it.
    Run(0.55);
    EXPECT_FLOAT_EQ(Player().look.sensitivityScale, GameSettings::LookScaleFor(10));
}

TEST_F(OptionsTest, TheViewOptionsReachThePlayerAndAreStored) {
    Open();
    ToggleNamed(Names::InvertLook).SetIsOn(true);
    EXPECT_TRUE(Player().look.invertY);
    EXPECT_TRUE(ViewOptions::InvertY());
    // Field of view is kept in whole degrees: 82.4 becomes 82 for the camera, the stored value and
    // the text alike.
    SliderNamed(Names::FieldOfView).SetValue(82.4f);
    EXPECT_FLOAT_EQ(scene().Find("MainCamera")->GetComponent<Camera>()->fieldOfView, 82);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::FieldOfView), 82);
    EXPECT_EQ(ValueShown(Names::FieldOfView), "82");
}

// Music and sound share one stored volume on purpose; the music alone leaves the master
// volume as it is until the sound control (or a level) starts again.
TEST_F(OptionsTest, TheMusicAndSoundSlidersShareOneStoredVolume) {
    Open();
    // Moves only the music. The playlist volume, the stored key and the session follow at once,
    // while the master level and the Sound slider stay at 1 until that control starts anew.
    SliderNamed(Names::Music).SetValue(0.4f);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::MusicVolume), 0.4f);
    EXPECT_FLOAT_EQ(*GameSession::musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(Audio().PlaylistMasterVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Audio().MasterVolumeLevel(), 1) << "the music slider leaves the master volume alone";
    EXPECT_FLOAT_EQ(SliderNamed(Names::Sound).value(), 1) << "the other slider shows the change next time";

    // Opening the window again starts its controls anew, so the Sound slider now reads the 0.4
    // that the Music slider stored and applies it to the master level.
    Open();
    EXPECT_FLOAT_EQ(SliderNamed(Names::Sound).value(), 0.4f);
    EXPECT_EQ(ValueShown(Names::Sound), "40%");
    EXPECT_FLOAT_EQ(Audio().MasterVolumeLevel(), 0.4f) << "the sound control applies it when it starts";

    // This direction differs from the music slider: moving the sound sets both the master level
    // and the playlist volume at once, to the same 0.7.
    SliderNamed(Names::Sound).SetValue(0.7f);
    EXPECT_FLOAT_EQ(Audio().MasterVolumeLevel(), 0.7f);
    EXPECT_FLOAT_EQ(Audio().PlaylistMasterVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::MusicVolume), 0.7f);
    Open();
    EXPECT_FLOAT_EQ(SliderNamed(Names::Music).value(), 0.7f);
}

TEST_F(OptionsTest, TheMasterVolumeTurnsEverythingDownOnTopOfTheSharedVolume) {
    Open();
    SliderNamed(Names::Sound).SetValue(0.8f);
    SliderNamed(Names::MasterVolume).SetValue(0.5f);
    // The level heard is the product of the two stored volumes, 0.5 * 0.8 = 0.4. Neither stored
    // value is altered by the other, so turning the master back up restores the earlier balance.
    EXPECT_FLOAT_EQ(Audio().MasterVolumeLevel(), 0.4f);
    EXPECT_FLOAT_EQ(Audio().PlaylistMasterVolume(), 0.8f) << "the music's own volume is the shared one";
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::MasterVolume), 0.5f);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::MusicVolume), 0.8f) << "the master has a key of its own";
    EXPECT_EQ(ValueShown(Names::MasterVolume), "50%");

    // A level start applies both.
    Audio().SetMasterVolume(1);
    // The level was just forced to 1, so finding 0.4 afterwards shows that GameSettings multiplied
    // both stored volumes as it started.
    Load([](Scene& level) { level.CreateGameObject("GameSettings")->AddComponent<GameSettings>(); });
    EXPECT_FLOAT_EQ(Audio().MasterVolumeLevel(), 0.4f);
}

TEST_F(OptionsTest, BrightnessSetsTheShaderGlobalAtOnceAndIsStoredAndCached) {
    Open();
    SliderNamed(Names::Brightness).SetValue(0.8f);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat(OptionsBrightness::ShaderProperty), 0.8f);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(PreferenceKeys::Brightness), 0.8f);
    EXPECT_FLOAT_EQ(*GameSession::brightness, 0.8f);
    EXPECT_EQ(ValueShown(Names::Brightness), "80%");

    // Without clearing, the 0.8 set by the slider would still be there and the check after the
    // level start would pass even if GameSettings did nothing.
    ShaderGlobals::Clear();
    Load([](Scene& level) { level.CreateGameObject("GameSettings")->AddComponent<GameSettings>(); });
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat(OptionsBrightness::ShaderProperty), 0.8f) << "and a level start puts it back";
}

TEST_F(OptionsTest, StoredValuesComeBackAndOutOfRangeOnesAreClampedWithOneLogLine) {
    struct Case {
        const char* what;
        std::string_view key;
        float stored;
        std::string_view slider;
        float shown;
        bool clamped;
    };
    // The clamped cases show the limits: sensitivity 0.5 to 15, brightness 0.2 to 1, both volumes
    // within 0 to 1 and field of view at most 100. Brightness stops at 0.2 rather than 0, so a
    // stored 0 comes back as 0.2.
    const Case cases[] = {
        {"sensitivity", PreferenceKeys::Sensitivity, 7.25f, Names::Sensitivity, 7.25f, false},
        {"sensitivity too high", PreferenceKeys::Sensitivity, 40, Names::Sensitivity, 15, true},
        {"sensitivity below zero", PreferenceKeys::Sensitivity, -3, Names::Sensitivity, 0.5f, true},
        {"brightness", PreferenceKeys::Brightness, 0.8f, Names::Brightness, 0.8f, false},
        {"brightness too high", PreferenceKeys::Brightness, 3, Names::Brightness, 1, true},
        {"brightness too dark", PreferenceKeys::Brightness, 0, Names::Brightness, 0.2f, true},
        {"shared volume", PreferenceKeys::MusicVolume, 0.3f, Names::Music, 0.3f, false},
        {"shared volume too loud", PreferenceKeys::MusicVolume, 1.7f, Names::Sound, 1, true},
        {"master volume", PreferenceKeys::MasterVolume, 0.6f, Names::MasterVolume, 0.6f, false},
        {"master volume below zero", PreferenceKeys::MasterVolume, -1, Names::MasterVolume, 0, true},
        {"field of view", PreferenceKeys::FieldOfView, 75, Names::FieldOfView, 75, false},
        {"field of view too wide", PreferenceKeys::FieldOfView, 170, Names::FieldOfView, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written straight into the preferences, past the slider, because a slider could not
        // produce a value outside its own range.
        Preferences().SetFloat(c.key, c.stored);
        // The capture has to exist before the window opens again, as the clamping is logged while
        // the stored value is being read.
        LogCapture log;
        Reopen();
        EXPECT_FLOAT_EQ(SliderNamed(c.slider).value(), c.shown);
        // Counts lines that quote this very key, so messages about other settings do not disturb
        // the result. Exactly one is expected even for the shared volume, which two sliders show;
        // a value within range must log nothing.
        EXPECT_EQ(log.Count(std::string("\"") + std::string(c.key) + "\" holds"), c.clamped ? 1 : 0) << log.Text();
        // Removed so that the next case opens the window with only its own value stored.
        Preferences().DeleteKey(c.key);
    }
}

TEST_F(OptionsTest, TheDynamicJoystickSwitchStoresThroughTheSessionAndAnnouncesTheChange) {
    Open();
    // Counting begins after the window has opened, so only the announcement caused by the switch
    // itself is counted, and it must come exactly once.
    const auto changes = Count(MessageIds::DynamicJoystickChanged);
    ToggleNamed(Names::DynamicJoystick).SetIsOn(true);
    EXPECT_TRUE(GameSession::dynamicJoystickEnabled());
    EXPECT_TRUE(PlayerPrefz::GetBool(PreferenceKeys::DynamicJoystickEnabled, false));
    EXPECT_EQ(*changes, 1);
    // Reading the switch from a window opened afresh shows that the state came back from storage
    // and not from the control that was just flipped.
    Reopen();
    EXPECT_TRUE(ToggleNamed(Names::DynamicJoystick).isOn());
}

TEST_F(OptionsTest, TheOnOffOptionsAreStoredAndAppliedAtOnce) {
    Open();
    ToggleNamed(Names::Fullscreen).SetIsOn(false);
    // The first member is fullscreen and the second vsync. Every request carries both, so turning
    // fullscreen off must still ask for vsync on, and the second request below must keep
    // fullscreen off.
    EXPECT_EQ(Application::LastDisplayModeRequest(), (Application::DisplayMode{false, true}));
    ToggleNamed(Names::Vsync).SetIsOn(false);
    EXPECT_EQ(Application::LastDisplayModeRequest(), (Application::DisplayMode{false, false}));
    ToggleNamed(Names::Captions).SetIsOn(true);
    EXPECT_TRUE(Captions::Enabled());

    // Forgets the requests made so far, so the one compared at the end can only come from
    // RequestStored, built from the two stored switches.
    Application::Reset();
    Reopen();
    EXPECT_FALSE(ToggleNamed(Names::Fullscreen).isOn());
    EXPECT_FALSE(ToggleNamed(Names::Vsync).isOn());
    EXPECT_TRUE(ToggleNamed(Names::Captions).isOn());
    DisplayOptions::RequestStored();
    EXPECT_EQ(Application::LastDisplayModeRequest(), (Application::DisplayMode{false, false})) << "what the desktop asks at its start";
}

// "Slider handles cover their labels; a toggle shows nothing when off": no more.
TEST_F(OptionsTest, ASwitchAlwaysShowsItsBoxAndTheCheckOnlyWhileOn) {
    Open();
    // The page has to be showing first, because activeInHierarchy also depends on the parents and
    // would be false for the box and the check on a hidden page.
    Control<Button>(Names::ControlsTab).Click();
    GameObject& row = Widget(Names::InvertLook);
    GameObject* box = Prefabs::FindBelow(&row, "Box");
    GameObject* check = Prefabs::FindBelow(&row, "Checkmark");
    // Both are looked up by name and used through pointers below, so the test stops here if either
    // one is not found.
    ASSERT_TRUE(box && check);
    EXPECT_TRUE(box->activeInHierarchy());
    // Invert look is off by default, so the box alone is visible; once the switch is on, the check
    // joins it and the box stays.
    EXPECT_FALSE(check->activeInHierarchy());
    ToggleNamed(Names::InvertLook).SetIsOn(true);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_TRUE(check->activeInHierarchy());
}

} // namespace
