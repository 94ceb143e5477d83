/*
 * Redraws the HUD counts when messages arrive. The eye count is read from the eyes manager each
 * time, while the meat count is kept here, one up for MeatPickedUp and one down for MeatLeft.
 */
#include "game/pickups/EyesCounterLabel.h"

#include "engine/messaging/MessageBus.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"
#include "game/pickups/EyesManager.h"

#include <string>

namespace ng {

void EyesCounterLabel::Awake() {
    Messenger::AddObserver(this, MessageIds::EyesCountChanged, [this] { ShowEyes(); });
    Messenger::AddObserver(this, MessageIds::MeatPickedUp, [this] {
        ++meatCounter;
        ShowMeat();
    });
    Messenger::AddObserver(this, MessageIds::MeatLeft, [this] {
        --meatCounter;
        ShowMeat();
    });
}

// The observers react only to changes, so the opening values are drawn once here.
void EyesCounterLabel::Start() {
    ShowEyes();
    ShowMeat();
}

void EyesCounterLabel::ShowEyes() {
    const int32_t eyes = EyesManager::Instance()->GetAvailableEyes();
    if (Text* text = eyesText.Get()) text->text = std::to_string(eyes);
    // At 0 eyes both images appear; from 1 on they are hidden.
    const bool invite = eyes <= 0;
    if (GameObject* image = addMoreEyesImage.Get()) image->SetActive(invite);
    if (GameObject* background = addMoreEyesBackground.Get()) background->SetActive(invite);
}

void EyesCounterLabel::ShowMeat() {
    if (Text* text = meatText.Get()) text->text = std::to_string(meatCounter);
}

} // namespace ng
