#pragma once
// Where input comes from: a platform layer (SDL on desktop) or a script for tests and
// bots. The input system asks for one snapshot per frame, at the start of the frame.

#include "engine/input/InputSnapshot.h"

namespace ng {

class InputBackend {
public:
    virtual ~InputBackend() = default;

    // Fills `frame` (handed over reset) with the state at this frame and what happened
    // since the previous call. `unscaledDeltaTime` is the real length of this frame, for
    // backends that play a timeline.
    virtual void Capture(InputSnapshot& frame, float unscaledDeltaTime) = 0;

    // A locked cursor is hidden and kept in the window so the mouse only reports motion.
    virtual void SetCursorLocked(bool /*locked*/) {}
};

} // namespace ng
