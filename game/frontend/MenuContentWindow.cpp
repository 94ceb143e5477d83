/*
 * The menu's Show functions run the same steps: CloseAllWindows clears the screen, the window is
 * brought up directly, by its manager or through a wired function, and Opened sets isWindowOpen
 * and sends the event. Closing comes first because it also clears the flag that Opened sets.
 * Windows and Canvases list what gets put away and what AnyWindowShown looks at, so a window left
 * out of both would stay up under the next one and go unnoticed by the back key.
 */
#include "game/frontend/MenuContentWindow.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameSession.h"
#include "game/frontend/ChooseLevelManager.h"

#include <algorithm>

namespace ng {

namespace {

bool IsShown(const GameObject* window) { return window && window->activeInHierarchy(); }
// A canvas has two switches, its object and the component itself; either one off means it does not
// show.
bool IsShown(const Canvas* window) { return window && window->gameObject().activeInHierarchy() && window->enabled(); }

void Show(GameObject* window) {
    if (window) window->SetActive(true);
}

void Show(Canvas* window) {
    if (!window) return;
    window->gameObject().SetActive(true);
    // Activating the object is not enough for a canvas that was disabled, since IsShown asks for
    // both.
    window->SetEnabled(true);
}

void Hide(GameObject* window) {
    // Asks activeSelf, not activeInHierarchy: a window under an inactive parent is still switched
    // off, so it does not reappear with that parent.
    if (window && window->activeSelf()) window->SetActive(false);
}

void Hide(Canvas* window) {
    if (window && window->gameObject().activeSelf()) window->gameObject().SetActive(false);
}

} // namespace

void MenuContentWindow::Start() {
    // The results and game-over screens' store button lands here.
    if (GameSession::openStoreOnMenu) {
        // Cleared before the store opens, so the next menu start does not open it again.
        GameSession::openStoreOnMenu = false;
        ShowStore();
    }
}

void MenuContentWindow::Update() {
    if (!Input::backKeyDown()) return;
    // Back already pressed the open window's own close button (or the confirmation's No).
    if (const UiEventSystem* ui = UiEventSystem::TryCurrent(); ui && ui->BackUsed()) {
        // Only the flag is brought up to date; going on would let one key press close a second
        // window or bring up the quit question.
        isWindowOpen = AnyWindowShown();
        return;
    }
    // Windows close themselves through their own buttons, so what shows decides, not the flag.
    if (AnyWindowShown()) {
        CloseAllWindows();
    } else {
        ShowQuitConfirmation();
    }
}

void MenuContentWindow::OnApplicationFocus(bool focused) {
    if (!focused) PutAwayStreakAndCoins();
}

void MenuContentWindow::OnApplicationPause(bool paused) {
    if (paused) PutAwayStreakAndCoins();
}

void MenuContentWindow::PutAwayStreakAndCoins() {
    // Without this check, losing focus would clear isWindowOpen while another window, such as the
    // options, is still up.
    if (!IsShown(streakWindow.Get()) && !IsShown(coins.Get())) return;
    Hide(streakWindow.Get());
    Hide(coins.Get());
    isWindowOpen = false;
}

void MenuContentWindow::Opened(std::string_view event) {
    isWindowOpen = true;
    // The quit confirmation and the credits pass an empty name: they count as open but send no
    // event.
    if (!event.empty()) CustomEvents::SendEvent(event);
}

void MenuContentWindow::ShowOptions() {
    CloseAllWindows();
    Show(options.Get());
    Opened("Menu - Options");
}

void MenuContentWindow::ShowChooseLevel() {
    CloseAllWindows();
    ChooseLevelManager::Instance()->ShowChooseLevel();
    if (updatePurchases) updatePurchases();
    Opened("Menu - Play");
}

void MenuContentWindow::ShowStore() {
    CloseAllWindows();
    if (openStore) openStore();
    Opened("Menu - Store");
}

void MenuContentWindow::ShowWhatsNew() {
    CloseAllWindows();
    Show(whatsNew.Get());
    Opened("Menu - What's new");
}

void MenuContentWindow::ShowCoins() {
    CloseAllWindows();
    Show(coins.Get());
    if (showRewardedAdsWindow) showRewardedAdsWindow();
    Opened("Menu - Coins");
}

void MenuContentWindow::ShowQuitConfirmation() {
    CloseAllWindows();
    Show(quitConfirmation.Get());
    Opened({});
}

void MenuContentWindow::ShowSocial() {
    CloseAllWindows();
    Show(socialWindow.Get());
    Opened("Menu - Social");
}

void MenuContentWindow::ShowStreak() {
    CloseAllWindows();
    if (openStreakWindow) openStreakWindow();
    Opened("Menu - Streak");
}

void MenuContentWindow::ShowCustomDaruro() {
    CloseAllWindows();
    Show(customDaruroWindow.Get());
    Opened("Menu - Custom Daruro");
}

void MenuContentWindow::ShowCredits() {
    CloseAllWindows();
    Show(credits.Get());
    Opened({});
}

std::array<GameObject*, 9> MenuContentWindow::Windows() const {
    return {options.Get(), chooseLevelWindow.Get(), whatsNew.Get(), quitConfirmation.Get(), streakWindow.Get(),
            privacyPolicyWindow.Get(), coins.Get(), secondStore.Get(), credits.Get()};
}

std::array<Canvas*, 3> MenuContentWindow::Canvases() const { return {store.Get(), socialWindow.Get(), customDaruroWindow.Get()}; }

void MenuContentWindow::CloseAllWindows() {
    for (GameObject* window : Windows()) Hide(window);
    for (Canvas* window : Canvases()) Hide(window);
    // Runs on every call, even when that window is not showing, and so before each window opens.
    if (closeCustomDaruro) closeCustomDaruro();
    isWindowOpen = false;
}

bool MenuContentWindow::AnyWindowShown() const {
    const auto windows = Windows();
    const auto canvases = Canvases();
    return std::any_of(windows.begin(), windows.end(), [](const GameObject* w) { return IsShown(w); }) ||
           std::any_of(canvases.begin(), canvases.end(), [](const Canvas* w) { return IsShown(w); });
}

} // namespace ng
