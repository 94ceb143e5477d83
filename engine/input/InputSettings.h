#pragma once
// How raw devices turn into the named axes.

namespace ng {

struct InputSettings {
    // Keys ramp the walk axes instead of jumping, units per second towards the pressed
    // direction and back to rest; reversing starts again from zero.
    float keySensitivity = 3.0f;
    float keyGravity = 3.0f;
    // Stick readings below this are noise from a worn pad.
    float stickDeadZone = 0.19f;
    // A fully pushed right stick turns as fast as this much mouse motion per second.
    float lookStickSpeed = 120.0f;
};

} // namespace ng
