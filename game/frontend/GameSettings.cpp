/*
 * Prepares a level in one pass of Start: it applies the stored options, resets the run's values in
 * the static GameSession, then counts and reports the run. The player's controller is looked up
 * once and kept in a handle, which playerInput and the delayed sensitivity step read. The event
 * goes last because it carries the play counter raised just before.
 */
#include "game/frontend/GameSettings.h"

#include "engine/audio/AudioManager.h"
#include "engine/character/FirstPersonController.h"
#include "engine/platform/Application.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SettingRange.h"
#include "game/frontend/OptionsBrightness.h"
#include "game/frontend/RenderOptions.h"
#include "game/frontend/ScreenFader.h"
#include "game/frontend/SoundOptions.h"
#include "game/frontend/ViewOptions.h"
#include "game/player/MouseManager.h"
#include "game/player/PlayerManager.h"

#include <string>

namespace ng {

FirstPersonController* GameSettings::playerInput() const { return input.Get(); }

// A ratio to the default setting: the default itself gives 1, twice the default gives 2.
float GameSettings::LookScaleFor(float sensitivity) { return sensitivity / PreferenceDefaults::Sensitivity; }

void GameSettings::Start() {
    MouseManager::Instance()->lockMouse();
    Application::SetTargetFrameRate(targetFrameRate);
    Application::SetNeverSleep(true);

    // Off and on again in one step: the level fades in from black.
    ScreenFader* fader = ScreenFader::Instance();
    fader->fadeIn = false;
    fader->fadeIn = true;

    // The shared volume, under the desktop's master volume.
    if (AudioManager* audio = AudioManager::TryCurrent()) SoundOptions::ApplyStored(*audio);
    GameSession::Sensitivity();
    OptionsBrightness::Apply(GameSession::Brightness());
    RenderOptions::Apply();

    GameSession::chasedThisRun = false;
    GameSession::pumpkinCounter = 1; // the Halloween multiplier starts again with every level
    // Must come before the view options and the sensitivity routine, which both work through this
    // handle.
    input = Handle<FirstPersonController>(PlayerManager::Instance()->playerHandler());
    GameObject* eye = PlayerManager::Instance()->PlayerCamera();
    ViewOptions::ApplyTo(input.Get(), eye ? eye->GetComponent<Camera>() : nullptr);
    GameSession::eyeUsedThisRun = false;
    GameSession::runTime = 0;
    StartRoutine(ApplySensitivityLater());

    // Counts runs started, however they end: the counter is raised and stored here, before play.
    GameSession::playCounter = SettingRanges::Count.Add(GameSession::playCounter, 1);
    GameSession::eyesCollectedThisRun = 0;
    GameSession::escaped = false;
    Storage::Current().Preferences().SetInt(PreferenceKeys::PlayCounter, GameSession::playCounter);

    // Names and values alternate in this list, so an added parameter needs both, in that order.
    CustomEvents::SendEvent("Start", {"Enemy", std::string(ToString(GameSession::enemy)), "Level", std::string(ToString(GameSession::level)),
                                      "Difficulty", std::string(ToString(GameSession::difficulty)), "Mode",
                                      std::string(ToString(GameSession::mode)), "Play counter", GameSession::playCounter});
}

Routine GameSettings::ApplySensitivityLater() {
    co_await WaitForSeconds(sensitivityDelay);
    // Both are read after the wait: a controller gone by then is skipped, and a sensitivity
    // changed meanwhile is the one applied.
    if (FirstPersonController* controller = input.Get()) controller->look.sensitivityScale = LookScaleFor(GameSession::Sensitivity());
}

} // namespace ng
