/*
 * The slider's own value is what gets stored, cached and shown with one decimal; only the player's
 * controller receives a converted scale. Start just displays the session's value, and the
 * controller is touched on a change.
 */
#include "game/frontend/OptionsSensitivity.h"

#include "engine/character/FirstPersonController.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/GameSettings.h"
#include "game/frontend/OptionValueText.h"
#include "game/frontend/OptionsBinding.h"
#include "game/player/PlayerManager.h"

namespace ng {

void OptionsSensitivity::Start() {
    const float stored = GameSession::Sensitivity();
    OptionsBinding::Slide(slider.Get(), this, SettingRanges::Sensitivity, stored, &OptionsSensitivity::SetSensitivity);
    OptionValueText::OneDecimal(sensitivityLabel.Get(), stored);
}

void OptionsSensitivity::SetSensitivity(float value) {
    // In the menu there is no player: the value is only cached and stored.
    if (!playerInput) playerInput = Handle<FirstPersonController>(PlayerManager::Instance()->playerHandler());
    // LookScaleFor's result goes to the controller alone; storing it in place of value would have
    // it converted again at the next change of hands.
    if (FirstPersonController* input = playerInput.Get()) input->look.sensitivityScale = GameSettings::LookScaleFor(value);
    GameSession::sensitivity = value;
    Storage::Current().Preferences().SetFloat(PreferenceKeys::Sensitivity, value);
    OptionValueText::OneDecimal(sensitivityLabel.Get(), value);
}

} // namespace ng
