#pragma once
// A named way of moving (running, being drunk, wading...) that the game switches on and
// off. Several can be on at once: multipliers multiply, sways add up.

#include <string>

namespace ng {

struct ControllerState {
    std::string name;
    float speedMultiplier = 1;
    float strideMultiplier = 1;          // longer strides, fewer steps per metre
    float footstepVolumeMultiplier = 1;
    float lookSensitivityMultiplier = 1;

    // A swaying state rolls and turns the camera a little and bends the walking direction
    // from side to side, all following one slow wave.
    bool sway = false;
    float swayAmount = 0;                // 0..1 strength of everything below
    float swayRollDegrees = 8;
    float swayYawDegrees = 4;
    float swayWobbleDegrees = 30;        // bend of the walking direction
    float swayStrideJitter = 0.25f;      // strides lengthen and shorten by up to this share
    float swayFrequency = 0.35f;         // waves per second
    // Seconds the sway takes to fade in when the state goes on, and out when it goes off.
    float swayFadeSeconds = 1.5f;
};

} // namespace ng
