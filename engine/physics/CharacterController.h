#pragma once
// An upright capsule moved by game code, not by forces: Move slides it along walls,
// climbs steps up to `stepOffset`, walks ramps up to `slopeLimit`, keeps it on the ground
// when walking down steps, and never lets it pass through solid colliders (walls, closed
// doors). Only non-trigger colliders on layers in `collisionMask` block it; colliders of
// its own object and children never do.
//
// The capsule is a collider of its object's layer too, so rays hit the player and
// trigger volumes see it.

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

#include <cstdint>

namespace ng {

class CharacterController : public Collider {
public:
    CharacterController(float capsuleRadius = 0.3f, float capsuleHeight = 1.8f)
        : Collider(ColliderKind::Controller), radius(capsuleRadius), height(capsuleHeight) {}

    float radius;                  // scaled by the larger of the object's X and Z scale
    float height;                  // full height, end caps included; scaled by the Y scale
    float stepOffset = 0.4f;       // tallest step climbed (and dropped onto) while grounded
    float slopeLimit = 45.0f;      // steepest walkable slope, in degrees
    float skinWidth = 0.03f;       // gap kept between the capsule and what it touches
    float minMoveDistance = 0.0f;  // shorter motions are ignored
    uint32_t collisionMask = Layers::Everything;

    // Moves the object's transform at once by `motion` (world space, metres) as far as
    // the level allows, and reports which parts of the capsule touched something.
    CollisionFlags Move(Vector3 motion);

    // Standing on walkable ground after the last Move.
    bool isGrounded() const { return grounded; }
    CollisionFlags collisionFlags() const { return lastFlags; }
    // What the last Move achieved, per second of the frame's time.
    Vector3 velocity() const { return lastVelocity; }

private:
    bool grounded = false;
    CollisionFlags lastFlags = CollisionFlags::None;
    Vector3 lastVelocity;
};

} // namespace ng
