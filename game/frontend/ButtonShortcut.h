#pragma once
// A key that presses the HUD button on its own object, as a click on it would: the
// button's own rules (shown, interactable) decide whether anything happens. Shift sprints
// and Q looks through the monster's eyes on the desktop.

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace ng {

class Button;

class ButtonShortcut : public Component {
public:
    KeyCode key = KeyCode::None;
    KeyCode alternate = KeyCode::None; // a second key for the same button, or none

    void Start() override;
    void Update() override;

private:
    Button* button = nullptr; // on the same object, so it lives as long as this component
};

} // namespace ng
