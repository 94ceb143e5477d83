#pragma once
// Keeps the screen on through a level: a horror game goes dark and quiet enough for the
// device to think nobody is watching.

#include "engine/core/Component.h"

namespace ng {

class WakeLock : public Component {
public:
    void Start() override;
};

} // namespace ng
