/*
 * Ties the tips to the level's pause: opening the first panel pauses through PauseManager, and
 * CloseTip ends the pause and hides all panels. PauseManager in turn reads IsOpen to push the HUD
 * back.
 */
#include "game/run/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSession.h"
#include "game/run/PauseManager.h"

namespace ng {

bool TutorialManager::ShouldPlayTutorial() { return !GameSession::tutorialFinished() && GameSession::level == Level::Mansion; }

void TutorialManager::Start() {
    GameSession::SetTutorialFinished(true);
    if (ShouldPlayTutorial()) OpenFirstTip();
}

void TutorialManager::OpenFirstTip() {
    // Without a first panel the level must not pause, as no tip would be there to close.
    if (tipPanels.empty() || !tipPanels.front()) return;
    isTipOpen = true;
    tipPanels.front()->SetActive(true);
    PauseManager::Instance()->PauseOn(false);
}

void TutorialManager::CloseTip() {
    isTipOpen = false;
    // The check avoids posting InputEnabled when no pause is running.
    if (PauseManager::HasInstance() && PauseManager::Instance()->IsPaused()) PauseManager::Instance()->PauseOff();
    for (auto& panel : tipPanels) {
        if (panel) panel->SetActive(false);
    }
}

} // namespace ng
