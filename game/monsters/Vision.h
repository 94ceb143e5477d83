#pragma once
// Looking through the monster's eyes: one eye buys four seconds of the monster's own
// view, with the player's camera off and the player's input taken away. The eye button
// calls EnemyVision and the cancel button TurnOffVision; a catch ends the view at once so
// the game-over close-up uses the player's camera.
//
// The component waits disabled in the HUD and switches itself on when the monster wakes
// (the third bag, the activation trigger, the first look, the endless-mode delay). Its
// start then runs a blink of the monster's view, which readies the monster camera and
// repeats the wake-up call. It must therefore never start enabled with the level: that
// would wake the monster at the start of every run.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <functional>

namespace ng {

class Camera;

class Vision : public Component {
public:
    static constexpr float ViewSeconds = 4.0f;
    static constexpr float FlashSeconds = 0.01f;

    Handle<Camera> playerCamera; // from the player manager when not wired
    RoutineHandle visionRoutine;
    bool isVisionActive = false;
    Handle<GameObject> cancelButton;

    // Seams the rest of the level fills in (their owners sit above the monsters):
    // the more-eyes offer, which also pauses the game with the banner shown;
    std::function<void()> openMoreEyesWindow;
    // whether the game is paused (unset: the player controller's pause switch);
    std::function<bool()> isGamePaused;
    // whether the Mansion's map is open (unset: never).
    std::function<bool()> isMapOpen;

    // The eye button.
    void EnemyVision();
    // The cancel button; also ends the view when the player is caught.
    void TurnOffVision();

    void Awake() override;
    void Start() override;

private:
    Camera* PlayerCamera();
    bool IsGamePaused() const;
    bool LevelAllowsVision() const;
    void BeginView();
    void EndView();
    Routine View();
    Routine StartupFlash();
};

} // namespace ng
