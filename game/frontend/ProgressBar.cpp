/*
 * Counts a label up to the coins earned, then gives one of two hints: how many coins the next
 * unlock still needs, or that something can be unlocked now. The ownership flags in the session
 * may be empty, which keeps a store not yet read apart from a feature not owned. UpdateProgressBar
 * stops the earlier routines before it starts a new count, since the blinking has no end of its
 * own.
 */
#include "game/frontend/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"

#include <cmath>
#include <string>

namespace ng {

namespace {
// An empty flag means not known, and counts as neither owned nor missing.
bool KnownUnowned(const std::optional<bool>& owned) { return owned.has_value() && !*owned; }
} // namespace

// Steps grow with the square root, so large amounts do not take long: 99 coins give 10 + 5 = 15
// steps, 0 coins give 6. The added 5 also keeps CountUp from dividing by zero.
int ProgressBar::CountUpSteps(int amount) {
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(amount) + 1))) + 5;
}

int ProgressBar::NextUnlockCost() {
    if (KnownUnowned(GameSession::ownsTrickOrTreat) || KnownUnowned(GameSession::ownsEndless)) return 100;
    const bool somethingLeft = KnownUnowned(GameSession::ownsCharlie) || KnownUnowned(GameSession::ownsHospital) ||
                               KnownUnowned(GameSession::ownsDoubleTrouble) || KnownUnowned(GameSession::ownsGoodBoy);
    if (somethingLeft) return 300;
    // Nothing known to be missing: while the store has not been read yet, aim at the big one.
    return GameSession::ownsEndless.has_value() ? 0 : 300;
}

void ProgressBar::UpdateProgressBar(int c, int coinsA, bool showLabel) {
    coins = c;
    coinsAvailable = coinsA;
    StopAllRoutines();
    StartRoutine(CountUp(showLabel));
}

Routine ProgressBar::CountUp(bool showLabel) {
    if (progressBarLabel) progressBarLabel->text = "0";
    const int steps = CountUpSteps(coins);
    for (int i = 0; i <= steps; ++i) {
        // With 99 coins and 15 steps, step 5 shows 33; the last step has i equal to `steps` and so
        // lands on the exact amount.
        if (progressBarLabel) progressBarLabel->text = std::to_string(std::lround(static_cast<double>(coins) * i / steps));
        co_await WaitForSeconds(stepSeconds);
    }
    if (!showLabel) co_return;
    const int cost = NextUnlockCost();
    if (cost == 0) co_return;
    // True when the cost of 300 is only the guess for an unread store. A balance of 120 still
    // shows 180 coins left, but a balance that covers the guess promises nothing.
    const bool hintOnly = cost == 300 && !GameSession::ownsEndless.has_value() && !KnownUnowned(GameSession::ownsCharlie) &&
                          !KnownUnowned(GameSession::ownsHospital) && !KnownUnowned(GameSession::ownsDoubleTrouble) &&
                          !KnownUnowned(GameSession::ownsGoodBoy);
    if (coinsAvailable < cost) {
        ShowCoinsLeft(cost - coinsAvailable);
        co_return;
    }
    // Before the store has been read there is nothing certain to unlock, only the hint.
    if (hintOnly) co_return;
    if (onlyCoinsLeftLabel) onlyCoinsLeftLabel->gameObject().SetActive(false);
    if (youCanUnlockLabel) youCanUnlockLabel->SetActive(true);
    if (goToStoreButton) goToStoreButton->SetActive(true);
    co_await BlinkUnlock();
}

Routine ProgressBar::BlinkUnlock() {
    const std::string text = Localization::Get("YouCanUnlockNewFeatures");
    bool shown = false;
    while (true) {
        shown = !shown;
        if (progressBarUnlockNewFeatures) progressBarUnlockNewFeatures->text = shown ? text : std::string();
        co_await WaitForSeconds(0.5f);
    }
}

void ProgressBar::ShowCoinsLeft(int left) {
    if (youCanUnlockLabel) youCanUnlockLabel->SetActive(false);
    if (!onlyCoinsLeftLabel) return;
    onlyCoinsLeftLabel->gameObject().SetActive(true);
    onlyCoinsLeftLabel->text = Localization::Format(onlyCoinsLeftTerm, {{"coins", std::to_string(left)}});
}

} // namespace ng
