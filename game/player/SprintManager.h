#pragma once
// The sprint button of the HUD. The first press of a level runs for 7 seconds; later
// presses open the offer to watch a video, which earns one 8-second sprint. The sprint
// potion runs a 45-second sprint; when it ends before the button was ever pressed, the
// button cools down for 59 seconds. One countdown shows the seconds left ("0:06").

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/routine/Routine.h"

#include <optional>

namespace ng {

class GameObject;
class Collider;

class Button;
class Text;
class FirstPersonController;

class SprintManager : public Component {
public:
    static constexpr int FirstSprintSeconds = 7;
    static constexpr int VideoSprintSeconds = 8;
    static constexpr int PotionSprintSeconds = 45;

    Text* counter = nullptr;
    Button* buttonSprint = nullptr;
    FirstPersonController* playerController = nullptr; // found through the player manager when unset
    GameObject* MENU = nullptr;                        // the offer to watch a video for a sprint
    GameObject* plus = nullptr;                        // marks that a video can be watched
    bool isActive = false;
    bool isCooldownActive = false;
    bool firttim = false;
    bool alive = false;
    int tim = 59;
    bool onlyospital = false; // the controller carries the camera's run state as well here

    void Awake() override;
    void Start() override;

    void StartSprint(int seconds);
    void StartCooldown(int seconds);
    void opensprintad(bool open);
    // The offer's video was watched to the end: a sprint waits for the next press.
    void VideoWatched();
    // The offer closed without a video: the game goes on.
    void CloseOffer();

private:
    Routine Countdown(int seconds);
    // What follows a countdown: the cooldown's length when one starts.
    std::optional<int> Finish();
    void ShowSeconds(int seconds);
    void SetRun(bool on);
    void StopCountdown();
    void SetButtonInteractable(bool on);
    void OnSprintPotion();

    RoutineHandle countdown;
};

} // namespace ng
