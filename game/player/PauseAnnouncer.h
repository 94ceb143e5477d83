#pragma once
// Sits on the player rig and tells the game when the controller's pause value changes
// (PauseChanged), so HUD parts can hide without knowing the controller.

#include "engine/core/Component.h"

namespace ng {

class PauseAnnouncer : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    int subscription = 0;
};

} // namespace ng
