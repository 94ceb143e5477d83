#pragma once
// The game-over screen after a lost run: pays half a coin per money bag collected, counts
// the coins up, and offers play again, back to the menu and the store.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class GameObject;
class ProgressBar;

class GameOverButtons : public Component {
public:
    Handle<GameObject> panelHalloween; // shown in Halloween mode
    Handle<GameObject> panelNormal;    // shown in every other mode
    Handle<ProgressBar> progressBar;

    // What the visit paid; read them once the screen has been created.
    int coinsEarned = 0;
    int coinsTotal = 0; // the balance after the payment

    void Awake() override;

    // The same level again, through the post-game stop.
    void PlayAgain();
    void BackToMenu();
    // The menu, which opens its store once it finds the flag.
    void GoToStore();
};

} // namespace ng
