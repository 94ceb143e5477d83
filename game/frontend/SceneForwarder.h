#pragma once
// Moves on to another scene a moment after its own scene starts: the stand-in for the
// stops of the scene chain that have nothing to show yet.

#include "engine/core/Component.h"

#include <string>

namespace ng {

class SceneForwarder : public Component {
public:
    std::string next;
    float delaySeconds = 0.5f; // real time, so a paused clock left behind cannot hold it

    void Start() override;

private:
    Routine Forward();
};

} // namespace ng
