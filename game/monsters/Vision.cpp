/*
 * Swaps the player's view for the monster's for a set time and then gives it back. EnemyVision
 * checks the conditions and starts View, while Start runs the much shorter StartupFlash. Both open
 * with BeginView and close with EndView, and TurnOffVision takes the same EndView, so camera,
 * cancel button and input are restored in one place. They share `isVisionActive`, which blocks a
 * second look, and `visionRoutine`, through which a look can be cut short.
 */
#include "game/monsters/Vision.h"

#include "engine/character/FirstPersonController.h"
#include "engine/core/Log.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/pickups/EyesManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerStateManager.h"

namespace ng {

void Vision::Awake() {
    // Subscribed in Awake because this message is what enables the component, and Start comes only
    // after that.
    Messenger::AddObserver(this, MessageIds::ActivateEnemy, [this] { SetEnabled(true); });
    Messenger::AddObserver(this, MessageIds::PlayerCaught, [this] { TurnOffVision(); });
}

void Vision::Start() {
    PlayerCamera();
    // A look the player started before the monster woke is already running; the blink
    // would cut it short.
    if (isVisionActive) return;
    Messenger::Post(MessageIds::ActivateEnemy);
    visionRoutine = StartRoutine(StartupFlash());
}

Camera* Vision::PlayerCamera() {
    if (!playerCamera) {
        if (GameObject* camera = PlayerManager::Instance()->PlayerCamera()) playerCamera = Handle<Camera>(camera->GetComponent<Camera>());
    }
    return playerCamera.Get();
}

bool Vision::IsGamePaused() const {
    if (isGamePaused) return isGamePaused();
    const FirstPersonController* controller = PlayerStateManager::Instance()->playerHandler();
    return controller && controller->IsPaused();
}

bool Vision::LevelAllowsVision() const {
    switch (GameSession::level) {
    case Level::Metro:
    case Level::School: return false;
    case Level::Mansion: return !(isMapOpen && isMapOpen());
    default: return true;
    }
}

void Vision::EnemyVision() {
    if (GameSession::enemy == Enemy::Sandbox) {
        Messenger::Post(MessageIds::ShowFeedback, Localization::Get("SandboxEye"));
        return;
    }
    EyesManager* eyes = EyesManager::Instance();
    // The stock is checked before the pause, a running look and the level, so an empty one brings
    // up the offer whatever those would say.
    if (eyes->GetAvailableEyes() <= 0) {
        if (openMoreEyesWindow) {
            openMoreEyesWindow();
        } else {
            Log::Warning("no more-eyes window in this level");
        }
        return;
    }
    if (IsGamePaused() || isVisionActive) return;
    if (!LevelAllowsVision()) return;
    // Through the observer set in Awake this also enables the component before a routine is
    // started on it.
    Messenger::Post(MessageIds::ActivateEnemy);
    visionRoutine = StartRoutine(View());
    // The eye is spent only when the look has really started.
    if (visionRoutine.IsValid()) eyes->UseEye();
}

void Vision::BeginView() {
    if (GameObject* cancel = cancelButton.Get()) cancel->SetActive(true);
    isVisionActive = true;
    Messenger::Post(MessageIds::EnemyVisionChanged, true);
}

Routine Vision::View() {
    BeginView();
    if (Camera* camera = PlayerCamera()) camera->SetEnabled(false);
    Messenger::Post(MessageIds::InputDisabled);
    co_await WaitForSeconds(ViewSeconds);
    EndView();
}

// Unlike View, this leaves the player's camera on.
Routine Vision::StartupFlash() {
    BeginView();
    Messenger::Post(MessageIds::InputDisabled);
    co_await WaitForSeconds(FlashSeconds);
    EndView();
}

void Vision::TurnOffVision() {
    // Without a look under way nothing happens; otherwise a catch at any other moment would post
    // InputEnabled through EndView.
    if (!visionRoutine.IsValid() || !isVisionActive) return;
    // Stopped first, or the routine would wake later and run EndView a second time.
    StopRoutine(visionRoutine);
    EndView();
}

void Vision::EndView() {
    Messenger::Post(MessageIds::EnemyVisionChanged, false);
    if (GameObject* cancel = cancelButton.Get()) cancel->SetActive(false);
    if (Camera* camera = PlayerCamera()) camera->SetEnabled(true);
    // Flag and handle are cleared before input returns, so an observer of InputEnabled already
    // finds the look over.
    isVisionActive = false;
    visionRoutine = {};
    Messenger::Post(MessageIds::InputEnabled);
}

} // namespace ng
