#pragma once
// Quits the game when its button is pressed.

#include "engine/core/Component.h"

namespace ng {

class LoadQuitScene : public Component {
public:
    void Quit();
};

} // namespace ng
