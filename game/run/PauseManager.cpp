/*
 * Keeps pausing and the pause menu apart: PauseOn and PauseOff switch the player's controller and
 * post the input messages, while ShowMenu and HideMenu wrap them with the menu canvas and the
 * sleep setting. That is why isPaused can be true while isOpen is false. The manager also observes
 * the input messages, its own included, to keep inputOn current. Each frame it reads the pause
 * keys and then, in third-person play, sets the HUD canvas's sorting order.
 */
#include "game/run/PauseManager.h"

#include "engine/character/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/DeadPoint.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerManager.h"
#include "game/player/SprintManager.h"
#include "game/progress/ReviveManager.h"
#include "game/run/TutorialManager.h"

namespace ng {

void PauseManager::Awake() {
    // Observers are added in Awake, ahead of Start, so messages posted while the level starts are
    // tracked too.
    Messenger::AddObserver(this, MessageIds::EnemyVisionChanged, [this](bool on) { enemyVision = on; });
    Messenger::AddObserver(this, MessageIds::InputEnabled, [this] { inputOn = true; });
    Messenger::AddObserver(this, MessageIds::InputDisabled, [this] { inputOn = false; });
}

void PauseManager::Start() {
    if (!can) {
        if (GameObject* hud = GameObject::FindWithTag("ui")) can = Handle<Canvas>(hud->GetComponent<Canvas>());
    }
    sceneName = SceneManager::Current().ActiveSceneName();
    Application::SetNeverSleep(true);
    playerHandler();
    // Looked up once: both are built with the level.
    deadPoint = Handle<DeadPoint>(FindObjectOfType<DeadPoint>(true));
    sprint = Handle<SprintManager>(FindObjectOfType<SprintManager>(true));
}

// Looks the controller up on first use and again whenever the handle is empty. The result can be
// null, so callers check it.
FirstPersonController* PauseManager::playerHandler() {
    if (!handler) handler = Handle<FirstPersonController>(PlayerManager::Instance()->playerHandler());
    return handler.Get();
}

// The HUD's order is changed here, not in ShowMenu or HideMenu: 0 as the menu opens, 3 as it
// closes.
void PauseManager::Toggle() {
    if (isOpen) {
        if (can) can->sortingOrder = HudOnTop;
        HideMenu();
    } else {
        if (can) can->sortingOrder = HudUnderMenu;
        ShowMenu();
    }
}

void PauseManager::PauseOn(bool /*showBanner: the banner stays as it is*/) {
    // Set before the message goes out, so an observer that asks IsPaused() already gets true.
    isPaused = true;
    Messenger::Post(MessageIds::InputDisabled);
    // The controller mutes the audio and announces PauseChanged through its pause hook.
    if (FirstPersonController* controller = playerHandler()) controller->SetPaused(true);
}

// The flag and the controller are released before InputEnabled announces that the controls are
// back.
void PauseManager::PauseOff() {
    isPaused = false;
    if (FirstPersonController* controller = playerHandler()) controller->SetPaused(false);
    Messenger::Post(MessageIds::InputEnabled);
}

void PauseManager::SetMenuShown(bool shown) {
    // Without a menu canvas the level still pauses and resumes; there is just nothing to show.
    if (!pauseMenu) return;
    pauseMenu->gameObject().SetActive(shown);
    pauseMenu->SetEnabled(shown);
}

void PauseManager::ShowMenu() {
    isOpen = true;
    SetMenuShown(true);
    PauseOn(false);
    // The device may sleep while the menu is up; HideMenu forbids it again for play.
    Application::SetNeverSleep(false);
}

void PauseManager::HideMenu() {
    isOpen = false;
    SetMenuShown(false);
    PauseOff();
    Application::SetNeverSleep(true);
}

void PauseManager::QuitToMenu() {
    // Pausing mutes the audio through the controller, so the pause is lifted before the next scene
    // loads.
    PauseOff();
    GameSession::runTime = static_cast<float>(Time::timeSinceLevelLoad());
    GameSession::quitToMenu = true;
    GameSession::fromLevel = true;
    SceneManager::Current().LoadScene("PostGameAd");
}

void PauseManager::OnApplicationFocus(bool focused) {
    // A level already paused, say by a tip, gets no menu on top. Regaining focus resumes nothing:
    // the player closes the menu.
    if (!focused && !isPaused) ShowMenu();
}

void PauseManager::OnApplicationPause(bool paused) {
    // When focus loss and backgrounding arrive together, the first sets isPaused and the second
    // does nothing.
    if (paused && !isPaused) ShowMenu();
}

// An open menu must be closable although it has itself set isPaused and cleared inputOn, so isOpen
// is tested ahead of those two. The mouse button only opens the menu, leaving clicks inside it
// alone.
void PauseManager::ReadPauseKeys() {
    const UiEventSystem* ui = UiEventSystem::TryCurrent();
    const bool mouse = !isOpen && Input::GetMouseButtonDown(MenuMouseButton);
    if ((!Input::GetActionDown(PlayerActions::Pause) && !mouse) || (ui && ui->BackUsed())) return;
    // Over the revive window or a caught player the menu would hand the controls back.
    if (isOpen || (!isPaused && inputOn)) Toggle();
}

void PauseManager::Update() {
    // Keys come first, so a menu opened in this frame is layered in the same frame.
    ReadPauseKeys();
    const DeadPoint* player = deadPoint.Get();
    if (player && player->thirdperson && can) LayerThirdPersonHud();
}

bool PauseManager::SprintOfferShowing() const {
    if (sprintOfferOpen) return sprintOfferOpen();
    const SprintManager* button = sprint.Get();
    return button && button->MENU && button->MENU->activeInHierarchy();
}

void PauseManager::LayerThirdPersonHud() {
    // The third-person camera draws the HUD over the windows unless it is pushed back.
    if (TutorialManager::HasInstance() && TutorialManager::Instance()->IsOpen()) {
        can->sortingOrder = HudBehindWindows;
        return;
    }
    const ReviveManager* revive = ReviveManager::HasInstance() ? ReviveManager::Instance() : nullptr;
    const bool otherWindow = SprintOfferShowing() || (revive && revive->isOpen2) || enemyVision;
    // With no other window there are three cases: the revive window pauses the level if needed and
    // lowers the HUD to -50, plain play puts it at 3, and an open pause menu also ends at -50,
    // replacing the 0 set by Toggle.
    if (!otherWindow) {
        if (revive && revive->isOpen) {
            // Once is enough: pausing again every frame would repeat InputDisabled.
            if (!isPaused) PauseOn(false);
        } else if (!isOpen) {
            can->sortingOrder = HudOnTop;
            return;
        }
    }
    can->sortingOrder = HudBehindWindows;
}

} // namespace ng
