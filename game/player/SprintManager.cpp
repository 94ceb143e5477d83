/*
 * Runs the sprint button through three states: idle, sprinting (isActive) and cooling down
 * (isCooldownActive). StartSprint switches the controller's run state on and starts the countdown
 * routine, which serves both timed states. When the count runs out, Finish clears the current
 * state and decides whether a cooldown follows. A press sets firttim, and from then on no new
 * cooldown begins.
 */
#include "game/player/SprintManager.h"

#include "engine/character/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerStateManager.h"

#include <string>

namespace ng {

void SprintManager::Awake() {
    Messenger::AddObserver(this, MessageIds::SprintChanged, [this](bool on) {
        if (on) OnSprintPotion();
    });
}

void SprintManager::Start() {
    if (!playerController) playerController = PlayerManager::Instance()->playerHandler();
}

void SprintManager::SetRun(bool on) {
    if (playerController) playerController->SetState("Run", on);
}

void SprintManager::SetButtonInteractable(bool on) {
    if (buttonSprint) buttonSprint->interactable = on;
}

void SprintManager::ShowSeconds(int seconds) {
    if (!counter) return;
    // Seconds do not carry into minutes, so values must stay below 60: 6 gives "0:06" and 44 gives
    // "0:44".
    counter->text = (seconds < 10 ? "0:0" : "0:") + std::to_string(seconds);
}

void SprintManager::StopCountdown() {
    StopRoutine(countdown);
    countdown = {};
}

void SprintManager::StartSprint(int seconds) {
    if (isActive || isCooldownActive) return;
    SetRun(true);
    StopCountdown();
    countdown = StartRoutine(Countdown(seconds));
    isActive = true;
}

void SprintManager::StartCooldown(int seconds) {
    SetRun(false);
    if (firttim) return;
    isCooldownActive = true;
    // The running countdown is stopped first, or two routines would write to the same counter.
    StopCountdown();
    countdown = StartRoutine(Countdown(seconds));
    SetButtonInteractable(false);
}

Routine SprintManager::Countdown(int seconds) {
    for (;;) {
        while (seconds > 0) {
            // The number drops before it is shown: a sprint of 7 shows 0:06 down to 0:00, one
            // second each, and so still lasts seven seconds.
            --seconds;
            ShowSeconds(seconds);
            co_await WaitForSeconds(1);
        }
        if (counter) counter->text.clear();
        const std::optional<int> cooldown = Finish();
        if (!cooldown) co_return;
        seconds = *cooldown; // the cooldown runs on in this same routine
    }
}

// A returned length sends Countdown round again as the cooldown, while an empty result ends the
// routine. A potion sprint that ends before any press returns 59; the end of that cooldown returns
// nothing.
std::optional<int> SprintManager::Finish() {
    if (isActive) {
        isActive = false;
        SetRun(false);
        if (firttim) return std::nullopt;
        isCooldownActive = true;
        SetButtonInteractable(false);
        return tim;
    }
    if (isCooldownActive) {
        isCooldownActive = false;
        SetButtonInteractable(true);
        if (counter) counter->text.clear();
    }
    return std::nullopt;
}

void SprintManager::opensprintad(bool open) {
    if (!firttim) {
        StartSprint(FirstSprintSeconds);
    } else if (alive) {
        StartSprint(VideoSprintSeconds);
        alive = false;
    } else {
        if (MENU) MENU->SetActive(open);
        if (open) PlayerStateManager::Instance()->PauseStart();
    }
    firttim = true;
    tim = 0;
}

void SprintManager::VideoWatched() {
    alive = true;
    if (plus) plus->SetActive(false);
    CloseOffer();
}

void SprintManager::CloseOffer() {
    if (MENU) MENU->SetActive(false);
    PlayerStateManager::Instance()->PauseStop();
}

void SprintManager::OnSprintPotion() {
    // Both states are cleared first because StartSprint refuses while either flag is set. A second
    // potion taken 20 seconds into the first therefore starts again at 45 instead of adding to the
    // 25 left.
    StopCountdown();
    if (isActive) {
        SetRun(false);
        isActive = false;
    }
    if (isCooldownActive) {
        isCooldownActive = false;
        SetButtonInteractable(true);
    }
    StartSprint(PotionSprintSeconds);
}

} // namespace ng
