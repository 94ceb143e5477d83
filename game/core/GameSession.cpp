/*
 * Puts the session's cached preferences behind accessors that load on first use. LoadOnce fills an
 * empty field from the store and later calls answer from memory, while the setters write the store
 * and the cache together. Reset empties the caches without touching the stored values, so the next
 * read loads them again.
 */
#include "game/core/GameSession.h"

#include "engine/platform/Storage.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SettingRange.h"

namespace ng {

namespace {
PreferenceStore& Preferences() { return Storage::Current().Preferences(); }

// Once filled, the field is not compared with the store again: a preference written elsewhere
// stays unseen until the field is assigned or reset.
template <typename T, typename Load>
T LoadOnce(std::optional<T>& field, Load load) {
    if (!field) field = load();
    return *field;
}
} // namespace

bool GameSession::dynamicJoystickEnabled() {
    return LoadOnce(dynamicJoystickCache, [] {
        return PlayerPrefz::GetBool(PreferenceKeys::DynamicJoystickEnabled, PreferenceDefaults::DynamicJoystickEnabled);
    });
}

void GameSession::SetDynamicJoystickEnabled(bool value) {
    PlayerPrefz::SetBool(PreferenceKeys::DynamicJoystickEnabled, value);
    // Also fills a cache that was still empty, so a later read returns this value without loading.
    dynamicJoystickCache = value;
}

bool GameSession::tutorialFinished() {
    return LoadOnce(tutorialFinishedCache, [] {
        return PlayerPrefz::GetBool(PreferenceKeys::TutorialFinished, PreferenceDefaults::TutorialFinished);
    });
}

void GameSession::SetTutorialFinished(bool value) {
    PlayerPrefz::SetBool(PreferenceKeys::TutorialFinished, value);
    tutorialFinishedCache = value;
}

float GameSession::MusicVolume() {
    return LoadOnce(musicVolume, [] { return SettingRanges::Volume.Read(PreferenceKeys::MusicVolume, PreferenceDefaults::MusicVolume); });
}

float GameSession::Sensitivity() {
    return LoadOnce(sensitivity, [] { return SettingRanges::Sensitivity.Read(PreferenceKeys::Sensitivity, PreferenceDefaults::Sensitivity); });
}

float GameSession::Brightness() {
    return LoadOnce(brightness, [] { return SettingRanges::Brightness.Read(PreferenceKeys::Brightness, PreferenceDefaults::Brightness); });
}

bool GameSession::SocialAutoConnect() {
    return LoadOnce(socialAutoConnect, [] {
        return PlayerPrefz::GetBool(PreferenceKeys::SocialNetworks, PreferenceDefaults::SocialNetworks);
    });
}

// Returned as stored, without the range that the volume, sensitivity and brightness reads pass
// through.
int32_t GameSession::CurrentDay() {
    return LoadOnce(currentDay, [] { return Preferences().GetInt(PreferenceKeys::LastWinDay, PreferenceDefaults::LastWinDay); });
}

// playCounter is a plain number that can't show whether it was loaded, so it has no lazy accessor
// and stays 0 until this runs.
void GameSession::LoadAtAppStart() {
    playCounter = SettingRanges::Count.Read(PreferenceKeys::PlayCounter, PreferenceDefaults::PlayCounter);
}

void GameSession::Reset() {
    mode = Mode::STANDARD;
    cameraMode = cam::fps;
    character = charcter::male;
    difficulty = Difficulty::Normal;
    enemy = Enemy::Daruro;
    level = Level::Mansion;
    level2 = Level2::Mansion;
    bagsCollectedThisRun = 0;
    pumpkinCounter = 1;
    runTime = 0;
    eyeUsedThisRun = false;
    eyesCollectedThisRun = 0;
    chasedThisRun = false;
    escaped = false;
    // Emptied rather than set to a value, so that the next accessor call loads the preference.
    currentDay.reset();
    musicVolume.reset();
    sensitivity.reset();
    brightness.reset();
    socialAutoConnect.reset();
    // Becomes 0, not the stored count; LoadAtAppStart has to run again to bring that back.
    playCounter = 0;
    showIntro = false;
    openStoreOnMenu = false;
    fromLevel = false;
    quitToMenu = false;
    // The list holds addresses so that the loop empties the fields themselves and not copies.
    for (auto* owned : {&ownsCharlie, &ownsHospital, &ownsEndless, &ownsTrickOrTreat, &ownsDoubleTrouble, &ownsGoodBoy,
                        &ownsForest}) {
        owned->reset();
    }
    nextVideo.clear();
    dynamicJoystickCache.reset();
    tutorialFinishedCache.reset();
}

} // namespace ng
