// A level start: the run fields are reset, the play counter goes up and is stored, the
// "Start" event goes out, the volume, the look sensitivity and the desktop's look options
// are applied.

#include "FlowTestScene.h"

#include "engine/character/FirstPersonController.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/GameSettings.h"
#include "game/frontend/ScreenFader.h"
#include "game/frontend/ViewOptions.h"
#include "game/prefabs/PlayerPrefab.h"

using namespace ng;

namespace {

class GameSettingsTest : public test::FlowTestScene {
protected:
    // Loads the level and runs its first frame, in which the settings are applied. Stored
    // preferences and session fields must therefore be set before this call.
    void LoadLevel() {
        Load([](Scene& level) {
            Prefabs::PlayerRig(level, {0, 0, 0}, 0);
            level.CreateGameObject("GameSettings")->AddComponent<GameSettings>();
        });
    }
    // Dereferences without a check, so it may be called only after LoadLevel has built the player.
    FirstPersonController& Player() { return *FindObjectOfType<FirstPersonController>(); }
};

TEST_F(GameSettingsTest, ResetsTheRunFieldsOfThePreviousRun) {
    // Each field gets a value other than the one expected afterwards, so a field that is not reset
    // shows up.
    GameSession::chasedThisRun = true;
    GameSession::eyeUsedThisRun = true;
    GameSession::runTime = 123;
    GameSession::eyesCollectedThisRun = 4;
    GameSession::escaped = true;
    LoadLevel();
    EXPECT_FALSE(GameSession::chasedThisRun);
    EXPECT_FALSE(GameSession::eyeUsedThisRun);
    EXPECT_FLOAT_EQ(GameSession::runTime, 0);
    EXPECT_EQ(GameSession::eyesCollectedThisRun, 0);
    EXPECT_FALSE(GameSession::escaped);
    EXPECT_TRUE(Application::GetNeverSleep());
    EXPECT_EQ(Application::GetTargetFrameRate(), 60);
}

TEST_F(GameSettingsTest, EveryLevelStartRaisesAndStoresThePlayCounter) {
    Storage::Current().Preferences().SetInt(PreferenceKeys::PlayCounter, 6);
    // The 6 was stored after SetUp had started the services, so the session must read it again
    // before the level raises it to 7.
    GameSession::LoadAtAppStart();
    LoadLevel();
    EXPECT_EQ(GameSession::playCounter, 7);
    EXPECT_EQ(Storage::Current().Preferences().GetInt(PreferenceKeys::PlayCounter), 7);
    // A restart of the same level counts again.
    services->scenes().LoadSceneNow("FlowLevel");
    // The reload reuses the builder that Load registered, and this frame runs its Starts just as
    // Load does.
    Step();
    EXPECT_EQ(Storage::Current().Preferences().GetInt(PreferenceKeys::PlayCounter), 8);
}

TEST_F(GameSettingsTest, SendsTheStartEventWithTheChoicesAndThePlayCounter) {
    GameSession::enemy = Enemy::Charlie;
    GameSession::level = Level::Hospital;
    GameSession::difficulty = Difficulty::Hard;
    GameSession::mode = Mode::ENDLESS;
    LoadLevel();
    const auto starts = Events("Start");
    // Exactly one event per level start. The assertion also protects front() from an empty list.
    ASSERT_EQ(starts.size(), 1u);
    const std::string& line = starts.front();
    // The counter reads 1 because nothing was stored before this first level start.
    for (const char* pair : {R"("Enemy":"Charlie")", R"("Level":"Hospital")", R"("Difficulty":"Hard")", R"("Mode":"ENDLESS")",
                             R"("Play counter":1)"}) {
        EXPECT_NE(line.find(pair), std::string::npos) << pair << " in " << line;
    }
    EXPECT_LT(line.find("\"Enemy\""), line.find("\"Play counter\"")) << "pairs keep their order";
}

TEST_F(GameSettingsTest, AppliesTheStoredVolumeAtOnceAndTheSensitivityHalfASecondIn) {
    Storage::Current().Preferences().SetFloat(PreferenceKeys::MusicVolume, 0.25f);
    Storage::Current().Preferences().SetFloat(PreferenceKeys::Sensitivity, 10);
    GameSession::musicVolume.reset(); // the services cached the old value when they started
    GameSession::sensitivity.reset();
    LoadLevel();
    AudioManager& audio = AudioManager::Current();
    EXPECT_FLOAT_EQ(audio.MasterVolumeLevel(), 0.25f);
    EXPECT_FLOAT_EQ(audio.PlaylistMasterVolume(), 0.25f);
    // The first frame has already run, yet the scale is still 1: the sensitivity comes later than
    // the volume.
    EXPECT_FLOAT_EQ(Player().look.sensitivityScale, 1);
    // 33 frames, enough to pass the half-second delay with a little to spare.
    Run(0.55);
    EXPECT_FLOAT_EQ(Player().look.sensitivityScale, GameSettings::LookScaleFor(10));
    EXPECT_FLOAT_EQ(GameSettings::LookScaleFor(PreferenceDefaults::Sensitivity), 1) << "the default keeps the controller's speed";
}

TEST_F(GameSettingsTest, TheDesktopLookOptionsReachThePlayerAtTheStartAndTheirDefaultsChangeNothing) {
    struct Case {
        const char* what;
        bool store;
        bool invertY;
        float storedFieldOfView;
        float fieldOfView;
    };
    const Case cases[] = {
        {"a fresh install", false, false, 0, 60},
        {"stored options", true, true, 75, 75},
        {"a field of view out of range", true, false, 170, ViewOptions::WidestFieldOfView},
    };
    // Each case rebuilds the services by hand. The data folder is a fixture member and stays the
    // same throughout, so the case that stores nothing comes first and the later ones write both
    // options.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.store) {
            ViewOptions::SetInvertY(c.invertY);
            // Written straight to the store so that 170 lands there unchanged. The limit then has
            // to be applied when the level starts.
            Storage::Current().Preferences().SetFloat(PreferenceKeys::FieldOfView, c.storedFieldOfView);
        }
        LoadLevel();
        EXPECT_EQ(Player().look.invertY, c.invertY);
        EXPECT_FLOAT_EQ(scene().Find("MainCamera")->GetComponent<Camera>()->fieldOfView, c.fieldOfView);
    }
}

TEST_F(GameSettingsTest, TheLevelFadesInFromBlack) {
    LoadLevel();
    ScreenFader* fader = ScreenFader::Instance();
    EXPECT_TRUE(fader->fadeIn);
    // Runs a little past the fade so that its last frame is surely over before the alpha is read.
    Run(fader->fadeTime + 0.2);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0);
}

} // namespace
