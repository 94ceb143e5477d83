#pragma once
// Where a finger is in its life on the screen during this frame.

namespace ng {

enum class TouchPhase {
    Began,      // first frame the finger is down
    Moved,      // down and moved since the previous frame
    Stationary, // down and still
    Ended,      // lifted since the previous frame (the finger's last report)
    Canceled    // taken away by the system (a call, the app losing focus); also the last report
};

} // namespace ng
