#pragma once
// Applies the stored options when a level scene starts and opens a new run: the fade
// from black, the volume, the brightness, the look options (the sensitivity half a second
// in, once the rig has settled), the run counters, the play counter and the "Start"
// analytics event.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

namespace ng {

class FirstPersonController;

class GameSettings : public CustomSingleton<GameSettings> {
public:
    // How long after the level start the player's look sensitivity is applied.
    float sensitivityDelay = 0.5f;
    int targetFrameRate = 60;

    FirstPersonController* playerInput() const;

    // The look scale a stored sensitivity stands for: the default setting is the
    // controller's own speed.
    static float LookScaleFor(float sensitivity);

    void Start() override;

private:
    Routine ApplySensitivityLater();

    Handle<FirstPersonController> input;
};

} // namespace ng
