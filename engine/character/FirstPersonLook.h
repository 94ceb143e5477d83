#pragma once
// The camera part of the first-person controller: turning the body (yaw) and tilting the
// head (pitch) from mouse motion, within limits, plus the sway a state lays on the view.
//
// Angles in degrees; positive pitch looks down, so moving the mouse up (positive "Mouse Y")
// looks up unless inverted.

#include "engine/core/Math.h"

namespace ng {

struct ControllerEffects;

class FirstPersonLook {
public:
    float horizontalSensitivity = 0.15f; // degrees per unit of mouse motion
    float verticalSensitivity = 0.15f;
    float sensitivityScale = 1;          // the player's own setting, over both
    bool invertY = false;
    float minimumPitch = -80;
    float maximumPitch = 80;

    // Takes up a rig's current facing so a placed rig keeps looking where it was put.
    void ResetTo(float yawDegrees, float pitchDegrees);
    void Turn(float mouseX, float mouseY, float sensitivityMultiplier = 1);
    // Faces a point from an eye position, as far as the pitch limits allow.
    void FaceTowards(Vector3 eye, Vector3 target);

    float Yaw() const { return yaw; }
    float Pitch() const { return pitch; }

    // The rig turns about Y only; the camera pitches under it and takes the sway.
    Quaternion BodyRotation() const;
    Quaternion HeadRotation(const ControllerEffects& effects) const;

private:
    float yaw = 0;   // within [0, 360)
    float pitch = 0;
};

} // namespace ng
