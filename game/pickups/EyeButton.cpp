#include "game/pickups/EyeButton.h"

#include "engine/messaging/MessageBus.h"
#include "engine/ui/Button.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"

namespace ng {

void EyeButton::Awake() {
    // Decided when the HUD is created: the tutorial gate stores the tutorial as finished
    // at the level's start, after which it would always read as done.
    waitingForFirstEye = !GameSession::tutorialFinished() && GameSession::level == Level::Mansion;
    Messenger::AddObserver(this, MessageIds::EyePickedUp, [this] {
        if (!waitingForFirstEye) return;
        waitingForFirstEye = false;
        Refresh();
    });
    Messenger::AddObserver(this, MessageIds::PauseChanged, [this](bool value) {
        paused = value;
        Refresh();
    });
    Messenger::AddObserver(this, MessageIds::EnemyVisionChanged, [this](bool value) {
        visionOn = value;
        Refresh();
    });
    Refresh();
}

bool EyeButton::IsShown() const { return !waitingForFirstEye && !paused && !visionOn; }

void EyeButton::Refresh() {
    const bool shown = IsShown();
    if (GameObject* target = panel.Get()) target->SetActive(shown);
    if (Button* control = button.Get()) control->interactable = shown;
}

} // namespace ng
