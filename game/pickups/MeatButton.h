#pragma once
// The HUD's meat button: throws a piece for the dog (what a press does is wired by the
// HUD's prefab). With the dog it hides while the game is paused or the player looks
// through the monster's eyes; with any other monster it is gone from the start.

#include "game/frontend/HideWhenGamePaused.h"

namespace ng {

class MeatButton : public HideWhenGamePaused {
public:
    void Awake() override;
};

} // namespace ng
