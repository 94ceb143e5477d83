#pragma once
// One Move of a character controller's capsule, in three passes the way a person walks:
// up by the requested rise plus a step's height, across with collide-and-slide, then down
// by the same step plus the requested fall (and, on the ground, up to one step more, to
// follow stairs and ramps down). Stepping is undone when it lands on a surface too steep
// to stand on, so a steep slope cannot be climbed one step at a time, or higher than the
// step offset, so a rounded capsule cannot perch its way up a taller step.
//
// Walls, too-steep slopes and tall steps' edges only ever stop the capsule sideways; they
// never lift it. Walkable ramps lift it along their surface.

#include "engine/core/Math.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/RaycastHit.h"

#include <btBulletCollisionCommon.h>

#include <optional>

namespace ng::bullet {

class BulletScene;
struct QueryFilter;

struct MotorShape {
    float radius = 0.3f;
    float height = 1.8f; // end caps included
    float stepOffset = 0.4f;
    float slopeLimit = 45.0f; // degrees
    float skinWidth = 0.03f;
};

struct MotorResult {
    Vector3 position; // the capsule's centre
    CollisionFlags flags = CollisionFlags::None;
    bool grounded = false;
};

class CharacterMotor {
public:
    CharacterMotor(BulletScene& scene, const QueryFilter& filter, const MotorShape& shape);

    MotorResult Move(Vector3 centre, Vector3 motion, bool wasGrounded);

private:
    struct Pass {
        Vector3 position;
        CollisionFlags flags = CollisionFlags::None;
        bool grounded = false;
        bool stepped = false;      // lifted by some of the step offset
        bool sideBlocked = false;  // something stood in the way of the horizontal motion
        bool stepRejected = false; // stepping landed too high, or on a surface too steep to stand on
    };

    Pass Attempt(Vector3 start, Vector3 motion, bool wasGrounded, bool allowStep);
    // `stepLimit` is the highest a stepped move may land (infinite when it did not step).
    void Descend(Pass& pass, float fall, float snap, float stepLimit);
    Vector3 Slide(Vector3 position, Vector3 motion, Pass& pass, bool sideways);
    Vector3 Depenetrate(Vector3 position);

    // What stops a motion short, and how far the capsule may go before it would come
    // closer to it than the skin; nothing when the motion is free.
    struct Blocked {
        RaycastHit hit;
        float travel = 0;
    };
    std::optional<Blocked> Block(Vector3 from, Vector3 direction, float distance) const;
    bool Walkable(Vector3 normal) const;
    bool WalkableLanding(const RaycastHit& hit, Vector3 centre) const;
    bool RampUnder(const RaycastHit& hit, Vector3 centre) const;
    // Whether the floor straight below a point beside a contact (along the line from the
    // capsule's axis through it, `offset` further out) is walkable.
    bool WalkableBeside(const RaycastHit& hit, Vector3 centre, float offset) const;
    static void Touch(const RaycastHit& hit, Pass& pass);

    BulletScene& scene;
    const QueryFilter& filter;
    MotorShape shape;
    btCapsuleShape capsule;
    float walkableCosine;
};

} // namespace ng::bullet
