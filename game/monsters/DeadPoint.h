#pragma once
// Keeps the first-person player rig glued to the visible character in third-person play,
// so that every rule measuring from the player still measures from the character.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

#include <vector>

namespace ng {

class DeadPoint : public CustomSingleton<DeadPoint> {
public:
    Handle<GameObject> Mainchar; // the first-person rig ("Player")
    Handle<GameObject> third;    // the third-person character ("player")
    Handle<GameObject> cam;      // "MainCamera"
    std::vector<GameObject*> hide; // hidden in third-person play
    bool thirdperson = false;
    Handle<GameObject> ui;   // "ui"
    Handle<GameObject> cam2; // "c"

    // Moves the first-person rig onto the third-person character and switches to that play.
    void switchchar();

    void Awake() override;
    void Update() override;

private:
    void Refresh();
};

} // namespace ng
