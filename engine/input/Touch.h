#pragma once
// One finger on the screen during this frame.

#include "engine/input/TouchPhase.h"
#include "engine/input/Vector2.h"

namespace ng {

struct Touch {
    int fingerId = 0;       // stays the same for the whole life of a finger
    Vector2 position;       // screen pixels, origin at the bottom-left
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace ng
