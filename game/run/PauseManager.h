#pragma once
// Pausing a level: from the pause button, by the game itself (tips, offers, the revive
// window) and when the application loses focus or goes to the background. A pause stops
// the player, blocks taps (InputDisabled), mutes the audio and, when the player asked
// for it, shows the pause menu. Pauses are not counted: one PauseOff ends any pause.
//
// On the desktop, the Pause action (Escape unless rebound, and the gamepad's Start) works
// the pause button: it opens the menu while the player has control, and closes it again.
// Escape first serves as "back" for the window on top (the interface's cancel button), so
// it never opens the menu over a window the game itself paused for.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

#include <functional>
#include <string>

namespace ng {

class Canvas;
class DeadPoint;
class FirstPersonController;
class SprintManager;

class PauseManager : public CustomSingleton<PauseManager> {
public:
    // The middle mouse button opens the menu, so the mouse alone can pause and leave a run.
    static constexpr int MenuMouseButton = 2;
    static constexpr int HudOnTop = 3;
    static constexpr int HudUnderMenu = 0;
    static constexpr int HudBehindWindows = -50;

    Handle<Canvas> pauseMenu;
    Handle<Canvas> can;           // the HUD canvas, found by the tag "ui" when not set
    bool isOpen = false;
    bool isPaused = false;
    std::string sceneName;
    // The sprint offer's window is showing (third-person layering); unset, the offer of
    // the scene's sprint button is asked.
    std::function<bool()> sprintOfferOpen;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void Toggle();
    void PauseOn(bool showBanner);
    void PauseOff();
    bool IsPaused() const { return isPaused; }
    bool IsPauseMenuOpen() const { return isOpen; }
    void ShowMenu();
    void HideMenu();
    void QuitToMenu();

    FirstPersonController* playerHandler();

private:
    void SetMenuShown(bool shown);
    void ReadPauseKeys();
    void LayerThirdPersonHud();
    bool SprintOfferShowing() const;

    Handle<FirstPersonController> handler;
    Handle<DeadPoint> deadPoint;  // reports third-person play
    Handle<SprintManager> sprint; // its offer window lowers the HUD in third-person play
    bool enemyVision = false;
    bool inputOn = true; // nothing (a pause, the monster's attack) has taken the controls
};

} // namespace ng
