#pragma once
// One row of the coin store: a padlock and the buttons that buy it while it is locked,
// the unlocked label once it is owned. A part the scene does not have is skipped.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace ng {

struct StoreRow {
    Handle<GameObject> padlock;
    Handle<GameObject> buttonBuy;          // buys for money (the desktop game sells nothing for money)
    Handle<GameObject> buttonBuyWithCoins;
    Handle<GameObject> unlockedLabel;

    void ShowUnlocked() const {
        if (padlock) padlock->SetActive(false);
        if (buttonBuy) buttonBuy->SetActive(false);
        if (buttonBuyWithCoins) buttonBuyWithCoins->SetActive(false);
        if (unlockedLabel) unlockedLabel->SetActive(true);
    }
};

} // namespace ng
