#pragma once
// One way of darkening the level while the monster shares the player's floor. The
// blackout manager switches every handler of the scene together.

#include "engine/core/Component.h"

namespace ng {

class BlackoutHandler : public Component {
public:
    virtual void On() = 0;  // normal lighting
    virtual void Off() = 0; // blackout
};

} // namespace ng
