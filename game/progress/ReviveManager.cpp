#include "game/progress/ReviveManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/ads/InternetConnectionRequired.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameConfig.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ScreenFader.h"
#include "game/pickups/EyesManager.h"
#include "game/player/PlayerStateManager.h"

namespace ng {

void ReviveManager::Awake() {
    Messenger::AddObserver(this, MessageIds::PlayerCaught, [this] {
        // Every catch makes a new offer: there is no limit on revives in a run.
        if (!leaving) StartRoutine(OfferLater());
    });
}

void ReviveManager::Start() {
    if (!canvas) canvas = Handle<Canvas>(gameObject().GetComponent<Canvas>());
}

Routine ReviveManager::OfferLater() {
    co_await WaitForSeconds(offerDelay);
    ShowReviveMenu();
}

void ReviveManager::SetWindow(const Handle<Canvas>& window, bool shown) {
    if (!window) return;
    // A window of its own is switched as a whole, so its buttons go with it; the canvas on
    // this very object is only hidden, or the offer would switch itself off.
    if (&window->gameObject() != &gameObject()) window->gameObject().SetActive(shown);
    window->SetEnabled(shown);
}

void ReviveManager::ShowReviveMenu() {
    if (leaving) return;
    if (!Application::IsInternetReachable()) {
        CustomEvents::SendEvent("Revive - no ad available");
        Continue();
        return;
    }
    SetWindow(canvas, true);
    isOpen = true;
}

void ReviveManager::ShowAd() {
    // A reward that arrives after the player gave up must not bring a left run back.
    if (!isOpen || leaving) return;
    SetWindow(canvas, false);
    RevivePlayer();
}

void ReviveManager::RevivePlayer() {
    isOpen = false;
    ResumeGame();
    ScreenFader::Instance()->FadeIn();
    CustomEvents::SendEvent("Revive - successful");
    Messenger::Post(MessageIds::PlayerRevived);
}

void ReviveManager::Cancel() {
    if (leaving) return;
    CustomEvents::SendEvent("Revive - cancel");
    Continue();
}

void ReviveManager::Continue() {
    if (leaving) return;
    leaving = true;
    if (ObjectiveComplete()) Messenger::Post(MessageIds::RunContinued);
    SetWindow(canvas, false);
    isOpen = false;
    ResumeGame();
    GameSession::runTime = static_cast<float>(Time::timeSinceLevelLoad());
    GameSession::fromLevel = true;
    SceneManager::Current().LoadSceneAsync(continueScene);
}

void ReviveManager::OpenWindow() {
    if (!Application::IsInternetReachable()) {
        InternetConnectionRequired::Instance()->ShowWindow();
        return;
    }
    SetWindow(moreEyesCanvas, true);
    isOpen2 = true;
}

void ReviveManager::ShowAd1() {
    if (!isOpen2) return;
    SetWindow(moreEyesCanvas, false);
    // The eyes manager announces the new count (EyesCountChanged) itself.
    EyesManager::Instance()->AddRewardedEyes();
    Close1();
}

void ReviveManager::Close1() {
    SetWindow(moreEyesCanvas, false);
    ResumeGame();
    isOpen2 = false;
}

void ReviveManager::CloseInternetWindow() {
    InternetConnectionRequired::Instance()->CloseWindow();
    ResumeGame();
}

void ReviveManager::ResumeGame() {
    if (resumeGame) {
        resumeGame();
        return;
    }
    PlayerStateManager::Instance()->PauseStop();
    Messenger::Post(MessageIds::InputEnabled);
}

bool ReviveManager::ObjectiveComplete() const {
    if (objectiveComplete) return objectiveComplete();
    const auto needed = GameConfig::GetBagsToCollect(GameSession::difficulty);
    return needed && GameSession::bagsCollectedThisRun >= *needed;
}

} // namespace ng
