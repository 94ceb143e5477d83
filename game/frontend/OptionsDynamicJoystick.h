#pragma once
// The dynamic joystick switch: on, the on-screen joystick goes where the thumb lands. A
// change is written through the session's accessor (which stores it) and announced with
// DynamicJoystickChanged, so the level's touch controls follow at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Toggle;

class OptionsDynamicJoystick : public Component {
public:
    Handle<Toggle> dynamicJoystickToggle;

    void Start() override;
    void OnDynamicJoystickSettingChange(bool enabled);
};

} // namespace ng
