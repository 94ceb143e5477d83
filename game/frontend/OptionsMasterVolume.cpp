/*
 * Start shows the stored volume without applying it; a change is saved, applied to the running
 * audio and written on the label.
 */
#include "game/frontend/OptionsMasterVolume.h"

#include "engine/audio/AudioManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/frontend/OptionValueText.h"
#include "game/frontend/OptionsBinding.h"
#include "game/frontend/SoundOptions.h"

namespace ng {

void OptionsMasterVolume::Start() {
    const float volume = SoundOptions::MasterVolume();
    OptionsBinding::Slide(slider.Get(), this, SettingRanges::Volume, volume, &OptionsMasterVolume::OnValueChanged);
    OptionValueText::Percent(valueLabel.Get(), volume);
}

void OptionsMasterVolume::OnValueChanged(float value) {
    // Comes before ApplyMaster, which is handed the music volume and not this new value.
    SoundOptions::SetMasterVolume(value);
    // With no audio manager the change is still kept, just not heard yet.
    if (AudioManager* audio = AudioManager::TryCurrent()) SoundOptions::ApplyMaster(*audio, GameSession::MusicVolume());
    OptionValueText::Percent(valueLabel.Get(), value);
}

} // namespace ng
