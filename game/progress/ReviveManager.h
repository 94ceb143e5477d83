#pragma once
// The offer after a catch: three seconds later a window offers to bring the player back
// for a rewarded video; giving up (or having no internet) ends the run. It also owns the
// more-eyes window, three eyes for a video when the player has none left.
//
// Resuming the game is the pause logic's job, which sits above this component; the
// level's wiring plugs it in as `resumeGame`. Without it the player's controller is
// un-paused and input given back directly.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

#include <functional>

namespace ng {

class Canvas;

class ReviveManager : public CustomSingleton<ReviveManager> {
public:
    Handle<Canvas> canvas;               // the revive window; the own object's canvas when not set
    Handle<Canvas> moreEyesCanvas;       // the more-eyes window
    bool isOpen = false;
    bool isOpen2 = false;
    float offerDelay = 3;                // seconds of game time after the catch
    // Giving up leaves through the post-game stop, which takes a lost run to the game-over
    // screen, where its coins are paid.
    const char* continueScene = "PostGameAd";

    std::function<void()> resumeGame;         // pause off
    std::function<bool()> objectiveComplete;  // the exit accepts the player

    void Awake() override;
    void Start() override;

    void ShowReviveMenu();
    void ShowAd();
    void RevivePlayer();
    void Cancel();
    void Continue();
    bool IsReviveMenuOpened() const { return isOpen; }
    // The run is over and the level is being left; later catches make no offer.

    void OpenWindow();
    void ShowAd1();
    void Close1();
    // The internet-required window's button: closes it and resumes the game.
    void CloseInternetWindow();

private:
    Routine OfferLater();
    void SetWindow(const Handle<Canvas>& window, bool shown);
    void ResumeGame();
    bool ObjectiveComplete() const;

    bool leaving = false;
};

} // namespace ng
