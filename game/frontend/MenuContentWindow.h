#pragma once
// The main menu's window switcher: each of the menu's buttons opens its window through
// here, one window at a time, with the menu's analytics event. The back key closes the
// window that is open, or else asks whether to quit; losing focus puts the streak and
// coin windows away. Coming back from a results screen's store button opens the store.
//
// The store, the streak and the coin video belong to other parts of the game, which sit
// above this one: the menu wires what opening them means into the functions below.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

#include <array>
#include <functional>
#include <string_view>

namespace ng {

class Canvas;

class MenuContentWindow : public CustomSingleton<MenuContentWindow> {
public:
    Handle<GameObject> options, chooseLevelWindow, whatsNew, quitConfirmation, streakWindow, privacyPolicyWindow, coins;
    Handle<Canvas> store, socialWindow, customDaruroWindow;
    // The menu's other windows, put away with the rest: the gems, the credits.
    Handle<GameObject> secondStore, credits;

    std::function<void()> openStore;             // the coin store opens (StoreManager::OpenStore)
    std::function<void()> updatePurchases;       // the store's owned rows (StoreManager::UpdatePurchases)
    std::function<void()> openStreakWindow;      // the streak's window (StreakManager::OpenWindow)
    std::function<void()> showRewardedAdsWindow; // the coin video's panel (RewardedAdsManager)
    std::function<void()> closeCustomDaruro;     // the custom monster's window closes itself

    bool isWindowOpen = false;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void ShowOptions();
    void ShowChooseLevel();
    void ShowStore();
    void ShowWhatsNew();
    void ShowCoins();
    void ShowQuitConfirmation();
    void ShowSocial();
    void ShowStreak();
    void ShowCustomDaruro();
    void ShowCredits();
    void CloseAllWindows();

    // One of the windows above shows now.
    bool AnyWindowShown() const;

private:
    // Every window above, in two kinds.
    std::array<GameObject*, 9> Windows() const;
    std::array<Canvas*, 3> Canvases() const;
    void Opened(std::string_view event);
    void PutAwayStreakAndCoins();
};

} // namespace ng
