/*
 * Puts the stored music volume on a slider and carries each change through the session, the
 * preferences and the audio manager. Start and the slider's handler both end in Apply, so sound
 * and label are set by one path.
 */
#include "game/frontend/OptionsSounds.h"

#include "engine/audio/AudioManager.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/OptionValueText.h"
#include "game/frontend/OptionsBinding.h"
#include "game/frontend/SoundOptions.h"

namespace ng {

void OptionsSounds::Start() {
    const float volume = GameSession::MusicVolume();
    OptionsBinding::Slide(slider.Get(), this, SettingRanges::Volume, volume, &OptionsSounds::OnValueChanged);
    // The slider's value is read back after the binding, so sound and label follow what it holds;
    // with no slider the session's volume is applied.
    Apply(slider ? slider->value() : volume);
}

void OptionsSounds::OnValueChanged(float value) {
    GameSession::musicVolume = value;
    Storage::Current().Preferences().SetFloat(PreferenceKeys::MusicVolume, value);
    Apply(value);
}

void OptionsSounds::Apply(float value) {
    if (AudioManager* audio = AudioManager::TryCurrent()) {
        SoundOptions::ApplyMaster(*audio, value);
        audio->SetPlaylistMasterVolume(value);
    }
    OptionValueText::Percent(valueLabel.Get(), value);
}

} // namespace ng
