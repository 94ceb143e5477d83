#include "engine/input/FingerTrack.h"

namespace ng {

bool FingerTrack::Report(int fingerId, Touch& touch) {
    touch.fingerId = fingerId;
    touch.position = position;
    touch.deltaPosition = announced ? position - reported : Vector2::Zero();
    bool last = false;
    if (!announced) {
        // A finger lifted before it was ever seen still gets its Began first.
        touch.phase = TouchPhase::Began;
        announced = true;
    } else if (lifting) {
        touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        last = true;
    } else {
        touch.phase = touch.deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    reported = position;
    return last;
}

} // namespace ng
