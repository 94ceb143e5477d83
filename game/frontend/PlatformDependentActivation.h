#pragma once
// A scene object that belongs to the Android build only; `android` is set in the scene.

#include "engine/core/Component.h"

namespace ng {

class PlatformDependentActivation : public Component {
public:
    bool android = false;

    void Awake() override;
};

} // namespace ng
