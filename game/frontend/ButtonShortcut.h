#pragma once
// An action's key (and its gamepad button) pressing the HUD button on its own object, as
// a click on it would: the button's own rules (shown, interactable) decide whether
// anything happens. Sprint and the monster's eyes work this way on the desktop. The key
// is read each frame, so a rebinding takes at once.

#include "engine/core/Component.h"
#include "engine/input/InputActions.h"

namespace ng {

class Button;

class ButtonShortcut : public Component {
public:
    ActionId action = NoAction;

    void Start() override;
    void Update() override;

private:
    Button* button = nullptr; // on the same object, so it lives as long as this component
};

} // namespace ng
