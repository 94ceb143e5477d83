#pragma once
// Ends the game as it starts: the menu's quit confirmation switches on an object with it.

#include "engine/core/Component.h"

namespace ng {

class Quit : public Component {
public:
    void Start() override;
};

} // namespace ng
