#include "game/frontend/OptionsSensitivity.h"

#include "engine/character/FirstPersonController.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/GameSettings.h"
#include "game/player/PlayerManager.h"

#include <cmath>
#include <cstdio>

namespace ng {

void OptionsSensitivity::Start() {
    const float stored = GameSession::Sensitivity();
    if (Slider* control = slider.Get()) {
        control->minValue = Lowest;
        control->maxValue = Highest;
        control->SetValueWithoutNotify(stored);
        control->AddListener([alive = Handle<OptionsSensitivity>(this)](float value) {
            if (OptionsSensitivity* self = alive.Get()) self->SetSensitivity(value);
        });
    }
    ShowValue(stored);
}

void OptionsSensitivity::SetSensitivity(float value) {
    if (!playerInput) playerInput = Handle<FirstPersonController>(PlayerManager::Instance()->playerHandler());
    if (FirstPersonController* input = playerInput.Get()) input->look.sensitivityScale = GameSettings::LookScaleFor(value);
    GameSession::sensitivity = value;
    Storage::Current().Preferences().SetFloat(PreferenceKeys::Sensitivity, value);
    ShowValue(value);
}

void OptionsSensitivity::ShowValue(float value) {
    Text* label = sensitivityLabel.Get();
    if (!label) return;
    char line[48];
    // Halves round away from zero (7.25 shows 7.3), where printf would round to even.
    std::snprintf(line, sizeof line, "Look sensitivity %.1f", std::round(value * 10) / 10);
    label->text = line;
}

} // namespace ng
