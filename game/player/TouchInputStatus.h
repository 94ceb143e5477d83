#pragma once
// Hides the on-screen movement stick and switches off the look pad while the game has
// taken control away (the monster's vision, an attack), and brings both back after.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class TouchInputStatus : public Component {
public:
    Handle<Component> joystick; // the movement stick: disabled and hidden while input is off
    Handle<Component> touchPad; // the look pad: disabled while input is off

    void Awake() override;

private:
    void SetControls(bool on);
};

} // namespace ng
