#pragma once
// Pauses and resumes the player's controller (the pause menu and the sprint offer use it).

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

namespace ng {

class FirstPersonController;

class PlayerStateManager : public CustomSingleton<PlayerStateManager> {
public:
    void PauseStart();
    void PauseStop();
    FirstPersonController* playerHandler();

private:
    Handle<FirstPersonController> handler;
};

} // namespace ng
