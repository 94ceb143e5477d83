#pragma once
// The HUD's eye button: hidden while the game is paused and while the player looks
// through the monster's eyes. In a first level that still teaches the game it stays hidden
// until the first eye is picked up. What a press does is wired by the HUD's prefab (the
// monster's-eye view, which lives above the pickups).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace ng {

class Button;

class EyeButton : public Component {
public:
    Handle<GameObject> panel; // what hides: the button with its count and images
    Handle<Button> button;

    bool waitingForFirstEye = false;

    void Awake() override;
    bool IsShown() const;

private:
    void Refresh();
    bool paused = false;
    bool visionOn = false;
};

} // namespace ng
