#pragma once
// What the active states of a controller add up to at this moment.

namespace ng {

struct ControllerEffects {
    float speedMultiplier = 1;
    float strideMultiplier = 1;
    float footstepVolumeMultiplier = 1;
    float lookSensitivityMultiplier = 1;
    // Offsets from the swaying states, in degrees (stride: a share of the stride).
    float swayRoll = 0;
    float swayYaw = 0;
    float swayWobble = 0;
    float swayStride = 0;
};

} // namespace ng
