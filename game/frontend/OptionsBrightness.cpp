/*
 * Start puts the session's brightness on the shader first and then sets up the slider, which
 * reports later changes to SetBrightness. Each change goes to the shader, the stored preference,
 * the session and the label, so these four agree; 0.5 reads "50%".
 */
#include "game/frontend/OptionsBrightness.h"

#include "engine/platform/Storage.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/OptionValueText.h"
#include "game/frontend/OptionsBinding.h"

namespace ng {

void OptionsBrightness::Apply(float brightness) { ShaderGlobals::SetFloat(ShaderProperty, brightness); }

void OptionsBrightness::Start() {
    const float brightness = GameSession::Brightness();
    Apply(brightness);
    // The slider takes the value silently, so opening the options does not write the preference.
    OptionsBinding::Slide(slider.Get(), this, SettingRanges::Brightness, brightness, &OptionsBrightness::SetBrightness);
    OptionValueText::Percent(valueLabel.Get(), brightness);
}

void OptionsBrightness::SetBrightness(float value) {
    Apply(value);
    Storage::Current().Preferences().SetFloat(PreferenceKeys::Brightness, value);
    GameSession::brightness = value;
    OptionValueText::Percent(valueLabel.Get(), value);
}

} // namespace ng
