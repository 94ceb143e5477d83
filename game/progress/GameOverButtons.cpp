/*
 * Runs the screen shown after a lost run. On waking it reports the run, frees the cursor, picks
 * the panel for the mode, turns collected bags into coins and shows the result on the progress
 * bar. The buttons then only set session flags and load the next scene, and those flags carry the
 * choice across the load.
 */
#include "game/progress/GameOverButtons.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CoinBalance.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameSession.h"
#include "game/frontend/ProgressBar.h"

#include <string>

namespace ng {

void GameOverButtons::Awake() {
    CustomEvents::SendEvent("Level finished",
                            {"Reason", std::string("Lost"), "Enemy", std::string(ToString(GameSession::enemy)), "Level",
                             std::string(ToString(GameSession::level)), "Difficulty", std::string(ToString(GameSession::difficulty)),
                             "Mode", std::string(ToString(GameSession::mode)), "Game duration",
                             static_cast<int32_t>(GameSession::runTime), "Bags collected", GameSession::bagsCollectedThisRun,
                             "Eyes used", GameSession::eyeUsedThisRun});
    // The screen's buttons need a free pointer.
    Input::SetCursorLocked(false);
    const bool halloween = GameSession::mode == Mode::HALLOWEEN;
    if (panelHalloween) panelHalloween->SetActive(halloween);
    if (panelNormal) panelNormal->SetActive(!halloween);

    // Two bags make a coin and the division drops the remainder: 7 bags pay 3 coins, a single bag
    // pays none.
    coinsEarned = GameSession::bagsCollectedThisRun / 2;
    coinsTotal = CoinBalance::Load();
    // A run that earns nothing writes no balance and sends no coin event, but the bar below is
    // still updated with the loaded total.
    if (coinsEarned > 0) {
        coinsTotal += coinsEarned;
        CoinBalance::Save(coinsTotal);
        CustomEvents::SendEvent("Coins", {"Earned", coinsEarned});
        Trace("paid " + std::to_string(coinsEarned) + " coins, balance " + std::to_string(coinsTotal));
    }
    if (progressBar) progressBar->UpdateProgressBar(coinsEarned, coinsTotal, true);
}

void GameOverButtons::PlayAgain() {
    GameSession::fromLevel = false;
    SceneManager::Current().LoadScene("PostGameAd");
}

void GameOverButtons::BackToMenu() { SceneManager::Current().LoadScene("MenuLoader"); }

void GameOverButtons::GoToStore() {
    // Set before the load, so that it is already in the session when the menu comes up.
    GameSession::openStoreOnMenu = true;
    SceneManager::Current().LoadScene("MenuLoader");
}

} // namespace ng
