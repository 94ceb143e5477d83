#pragma once
// The input part of the first-person controller: the walk and look axes of this frame,
// read by name so a game can bind its own.

#include "engine/input/Vector2.h"

#include <string>

namespace ng {

class FirstPersonInput {
public:
    std::string strafeAxis = "Horizontal";
    std::string walkAxis = "Vertical";
    std::string lookXAxis = "Mouse X";
    std::string lookYAxis = "Mouse Y";
    // Held, this mouse button walks forward, so the game can be played with the mouse
    // alone; -1 for none.
    int walkMouseButton = 1;

    void Read();
    void Clear() { walk = look = Vector2::Zero(); }

    Vector2 Walk() const { return walk; } // x right, y forward
    Vector2 Look() const { return look; } // x right, y up

private:
    Vector2 walk;
    Vector2 look;
};

} // namespace ng
