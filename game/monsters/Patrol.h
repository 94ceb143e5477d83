#pragma once
// Sends the walker on its object patrolling its nodes as soon as it starts.

#include "engine/core/Component.h"

namespace ng {

class Patrol : public Component {
public:
    void Start() override;
};

} // namespace ng
