#pragma once
// Where the rest of the game finds the player: the rig, the heart point used for every
// distance and floor test, the camera, and the first-person controller. Each reference
// is found by its tag on first use and kept.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

namespace ng {

class FirstPersonController;

class PlayerManager : public CustomSingleton<PlayerManager> {
public:
    GameObject* Player();       // tag "Player"
    GameObject* Heart();        // tag "Heart"
    GameObject* PlayerCamera(); // tag "MainCamera"
    FirstPersonController* playerHandler();

private:
    Handle<GameObject> player, heart, camera;
    Handle<FirstPersonController> handler;
};

} // namespace ng
