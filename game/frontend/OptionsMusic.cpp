/*
 * Start only reads the volume into the slider and label. A change is written to both the
 * preference and the session, so neither keeps the older value, and then goes to the playlist.
 */
#include "game/frontend/OptionsMusic.h"

#include "engine/audio/AudioManager.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/OptionValueText.h"
#include "game/frontend/OptionsBinding.h"

namespace ng {

void OptionsMusic::Start() {
    const float volume = GameSession::MusicVolume();
    OptionsBinding::Slide(slider.Get(), this, SettingRanges::Volume, volume, &OptionsMusic::OnValueChanged);
    OptionValueText::Percent(valueLabel.Get(), volume);
}

void OptionsMusic::OnValueChanged(float value) {
    Storage::Current().Preferences().SetFloat(PreferenceKeys::MusicVolume, value);
    GameSession::musicVolume = value;
    // The audio manager may not exist; the stored value and the label are updated all the same.
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->SetPlaylistMasterVolume(value);
    OptionValueText::Percent(valueLabel.Get(), value);
}

} // namespace ng
