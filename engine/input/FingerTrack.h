#pragma once
// A finger as an input backend follows it between frames, and the one rule every backend
// reports it by: Began once (even for a tap lifted within the frame), then Moved or
// Stationary, then Ended or Canceled.

#include "engine/input/Touch.h"
#include "engine/input/Vector2.h"

namespace ng {

struct FingerTrack {
    Vector2 position;       // where it is now
    Vector2 reported;       // where the last report put it
    bool announced = false; // Began has been reported
    bool lifting = false;
    bool canceled = false;

    // Fills this frame's report; true when that was its last one.
    bool Report(int fingerId, Touch& touch);
};

} // namespace ng
