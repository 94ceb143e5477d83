/*
 * Reads, stores and applies the volumes; the master option passes the same range when read and
 * when written.
 */
#include "game/frontend/SoundOptions.h"

#include "engine/audio/AudioManager.h"
#include "engine/platform/Storage.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SettingRange.h"

namespace ng::SoundOptions {

float MasterVolume() { return SettingRanges::Volume.Read(PreferenceKeys::MasterVolume, PreferenceDefaults::MasterVolume); }

void SetMasterVolume(float volume) {
    const float kept = SettingRanges::Volume.Clamp(PreferenceKeys::MasterVolume, volume, PreferenceDefaults::MasterVolume);
    Storage::Current().Preferences().SetFloat(PreferenceKeys::MasterVolume, kept);
}

// A master option of 0.5 and a sound volume of 0.8 give 0.4.
void ApplyMaster(AudioManager& audio, float soundVolume) { audio.SetMasterVolume(MasterVolume() * soundVolume); }

void ApplyStored(AudioManager& audio) {
    const float volume = GameSession::MusicVolume();
    ApplyMaster(audio, volume);
    // The playlist takes the session's volume alone: the master option is already in the master
    // volume set above.
    audio.SetPlaylistMasterVolume(volume);
}

} // namespace ng::SoundOptions
