#include "game/frontend/OptionsView.h"

#include "engine/character/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/ViewOptions.h"
#include "game/player/PlayerManager.h"

#include <cstdio>

namespace ng {

void OptionsView::Start() {
    const Handle<OptionsView> alive(this);
    if (Toggle* toggle = invertYToggle.Get()) {
        toggle->SetIsOnWithoutNotify(ViewOptions::InvertY());
        toggle->AddListener([alive](bool on) {
            if (OptionsView* self = alive.Get()) self->SetInvertY(on);
        });
    }
    const float degrees = ViewOptions::FieldOfView();
    if (Slider* slider = fieldOfViewSlider.Get()) {
        slider->minValue = ViewOptions::NarrowestFieldOfView;
        slider->maxValue = ViewOptions::WidestFieldOfView;
        slider->wholeNumbers = true;
        slider->SetValueWithoutNotify(degrees);
        slider->AddListener([alive](float value) {
            if (OptionsView* self = alive.Get()) self->SetFieldOfView(value);
        });
    }
    ShowFieldOfView(degrees);
}

void OptionsView::SetInvertY(bool inverted) {
    ViewOptions::SetInvertY(inverted);
    if (FirstPersonController* player = PlayerManager::Instance()->playerHandler()) player->look.invertY = inverted;
}

void OptionsView::SetFieldOfView(float degrees) {
    ViewOptions::SetFieldOfView(degrees);
    GameObject* eye = PlayerManager::Instance()->PlayerCamera();
    if (Camera* camera = eye ? eye->GetComponent<Camera>() : nullptr) camera->fieldOfView = ViewOptions::FieldOfView();
    ShowFieldOfView(ViewOptions::FieldOfView());
}

void OptionsView::ShowFieldOfView(float degrees) {
    Text* label = fieldOfViewLabel.Get();
    if (!label) return;
    char line[40];
    std::snprintf(line, sizeof line, "Field of view %.0f", degrees);
    label->text = line;
}

} // namespace ng
