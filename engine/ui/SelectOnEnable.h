#pragma once
// Hands the keys' and the gamepad's selection to one control each time its window shows,
// so that Return or A first presses the choice the window means to offer (a confirmation's
// No), not whatever the screen behind had selected. It selects on the first frame the
// window is up, once the event system can see the window's controls.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Selectable;

class SelectOnEnable : public Component {
public:
    Handle<Selectable> control; // none: the control on this object

    void OnEnable() override { pending = true; }
    void Update() override;

private:
    bool pending = false;
};

} // namespace ng
