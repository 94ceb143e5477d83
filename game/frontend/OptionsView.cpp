/*
 * Binds the inverted look and the field of view to their controls. A change is stored first and
 * then handed to the live player or camera, if there is one.
 */
#include "game/frontend/OptionsView.h"

#include "engine/character/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/frontend/OptionValueText.h"
#include "game/frontend/OptionsBinding.h"
#include "game/frontend/ViewOptions.h"
#include "game/player/PlayerManager.h"

namespace ng {

void OptionsView::Start() {
    OptionsBinding::Switch(invertYToggle.Get(), this, ViewOptions::InvertY(), &OptionsView::SetInvertY);
    const float degrees = ViewOptions::FieldOfView();
    // Set before the binding, so the slider already works in whole degrees when it gets its range
    // and value.
    if (Slider* slider = fieldOfViewSlider.Get()) slider->wholeNumbers = true;
    OptionsBinding::Slide(fieldOfViewSlider.Get(), this, ViewOptions::FieldOfViewRange, degrees, &OptionsView::SetFieldOfView);
    OptionValueText::Whole(fieldOfViewLabel.Get(), degrees);
}

void OptionsView::SetInvertY(bool inverted) {
    ViewOptions::SetInvertY(inverted);
    if (FirstPersonController* player = PlayerManager::Instance()->playerHandler()) player->look.invertY = inverted;
}

void OptionsView::SetFieldOfView(float degrees) {
    ViewOptions::SetFieldOfView(degrees);
    GameObject* eye = PlayerManager::Instance()->PlayerCamera();
    // Read back after storing, so camera and label take the value the option now answers and not
    // the raw slider value.
    const float used = ViewOptions::FieldOfView();
    if (Camera* camera = eye ? eye->GetComponent<Camera>() : nullptr) camera->fieldOfView = used;
    OptionValueText::Whole(fieldOfViewLabel.Get(), used);
}

} // namespace ng
