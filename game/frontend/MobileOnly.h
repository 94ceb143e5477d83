#pragma once
// Kept only where the game runs with touch controls (joystick, on-screen buttons).

#include "engine/core/Component.h"

namespace ng {

class MobileOnly : public Component {
public:
    void Awake() override;
};

} // namespace ng
