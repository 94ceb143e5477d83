#include "engine/physics/bullet/CharacterMotor.h"

#include "engine/physics/bullet/BulletScene.h"
#include "engine/physics/bullet/QueryFilter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ng::bullet {

namespace {

constexpr int MaxSlides = 4;
constexpr int MaxDepenetration = 4;
// How far beside a contact the floor probes look straight down, and from how high above
// it: edges lower than the probe's reach below the contact count as part of the floor.
constexpr float ProbeOffset = 0.02f;
constexpr float ProbeHeight = 0.05f;
// Contact normals steeper than this (either way) count as sides, not below or above.
constexpr float SideNormal = 0.2f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// The part of a motion that does not push into a surface.
Vector3 Clip(Vector3 motion, Vector3 normal) {
    const float into = Vector3::Dot(motion, normal);
    return into < 0 ? motion - normal * into : motion;
}

} // namespace

CharacterMotor::CharacterMotor(BulletScene& s, const QueryFilter& f, const MotorShape& m)
    : scene(s), filter(f), shape(m), capsule(m.radius, std::max(m.height - 2.0f * m.radius, 0.0f)),
      walkableCosine(std::cos(Mathf::Clamp(m.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - 1e-4f) {}

MotorResult CharacterMotor::Move(Vector3 centre, Vector3 motion, bool wasGrounded) {
    const Vector3 start = Depenetrate(centre);
    Pass pass = Attempt(start, motion, wasGrounded, true);
    if (pass.stepped && (pass.stepRejected || pass.sideBlocked)) {
        // Stepping can also cost progress: lifted, the head meets a beam that walking
        // under it would have cleared. Keep whichever went further.
        const Vector3 side{motion.x, 0.0f, motion.z};
        const auto progress = [&](const Pass& p) { return Vector3::Dot(p.position - start, side); };
        Pass level = Attempt(start, motion, wasGrounded, false);
        if (pass.stepRejected || progress(level) > progress(pass) + 1e-6f) pass = level;
    }
    return {pass.position, pass.flags, pass.grounded};
}

CharacterMotor::Pass CharacterMotor::Attempt(Vector3 start, Vector3 motion, bool wasGrounded, bool allowStep) {
    Pass pass;
    pass.position = start;
    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);
    const Vector3 side{motion.x, 0.0f, motion.z};
    const bool walking = side.SqrMagnitude() > 1e-12f;
    const float stepUp = allowStep && wasGrounded && walking ? std::max(shape.stepOffset, 0.0f) : 0.0f;

    float stepped = 0;
    if (rise + stepUp > 0) {
        const float wanted = rise + stepUp;
        float travelled = wanted;
        if (const auto blocked = Block(pass.position, Vector3::Up(), wanted)) {
            travelled = blocked->travel;
            if (travelled < rise) Touch(blocked->hit, pass); // the head met a ceiling, not just the step's headroom
        }
        pass.position.y += travelled;
        stepped = std::max(travelled - rise, 0.0f);
        pass.stepped = stepped > 0;
    }
    if (walking) pass.position = Slide(pass.position, side, pass, true);
    // Back down what the step lifted plus the requested fall; on the ground, up to a step
    // further so walking down stairs stays on them instead of launching off each edge.
    const float snap = wasGrounded && motion.y <= 0 ? std::max(shape.stepOffset, 0.0f) : 0.0f;
    // A step may end no higher than the step offset above where the feet started.
    const float feet = start.y - std::max(shape.height * 0.5f, shape.radius);
    const float stepLimit = stepped > 0 ? feet + shape.stepOffset + 1e-3f : Infinity;
    Descend(pass, stepped + fall, snap, stepLimit);
    return pass;
}

void CharacterMotor::Descend(Pass& pass, float fall, float snap, float stepLimit) {
    const float reach = fall + snap;
    if (!(reach > 0)) return;
    const auto blocked = Block(pass.position, Vector3::Down(), reach);
    if (!blocked) {
        pass.position.y -= fall;
        return;
    }
    const RaycastHit& hit = blocked->hit;
    const bool walkable = WalkableLanding(hit, pass.position);
    if (!walkable && blocked->travel > fall) {
        pass.position.y -= fall; // only the snap reached it, and it is no floor: do not stick to it
        return;
    }
    pass.position.y -= blocked->travel;
    Touch(hit, pass);
    // Perched on the nosing of a step taller than the step offset, or on a slope too steep
    // to stand on: the step did not work out.
    if (hit.point.y > stepLimit || (!walkable && stepLimit < Infinity)) pass.stepRejected = true;
    if (walkable) {
        pass.grounded = true;
        return;
    }
    // Too steep to stand on: slide down it with what is left of the fall.
    const float left = fall - blocked->travel;
    if (left > 0) pass.position = Slide(pass.position, Clip(Vector3::Down() * left, hit.normal), pass, false);
}

Vector3 CharacterMotor::Slide(Vector3 position, Vector3 motion, Pass& pass, bool sideways) {
    Vector3 planes[MaxSlides];
    int planeCount = 0;
    Vector3 remaining = motion;
    for (int i = 0; i < MaxSlides; ++i) {
        const float length = remaining.Magnitude();
        if (length < 1e-5f) break;
        const Vector3 direction = remaining / length;
        const auto blocked = Block(position, direction, length);
        if (!blocked) {
            position += remaining;
            break;
        }
        const RaycastHit& hit = blocked->hit;
        position += direction * blocked->travel;
        Touch(hit, pass);
        if (sideways) pass.sideBlocked = true;
        Vector3 plane = hit.normal;
        if (Walkable(plane) && (!sideways || RampUnder(hit, position))) {
            pass.grounded = true;
        } else if (sideways) {
            // Walls, too-steep slopes and the edges of steps too tall to step onto stop the
            // capsule; sliding along their real normal would carry it up them.
            const Vector3 flat{plane.x, 0.0f, plane.z};
            if (flat.SqrMagnitude() > 1e-6f) plane = flat.Normalized();
        }
        Vector3 left = Clip(direction * (length - blocked->travel), plane);
        for (int p = 0; p < planeCount; ++p) {
            if (Vector3::Dot(left, planes[p]) >= -1e-6f) continue;
            // Wedged between two surfaces: only the crease between them is free.
            const Vector3 crease = Vector3::Cross(planes[p], plane).Normalized();
            left = crease * Vector3::Dot(left, crease);
            break;
        }
        planes[planeCount++] = plane;
        remaining = left;
    }
    return position;
}

Vector3 CharacterMotor::Depenetrate(Vector3 position) {
    // A door swung into the player, or a spawn point inside a prop: push out first, or
    // every sweep would start stuck.
    for (int i = 0; i < MaxDepenetration; ++i) {
        const auto push = scene.Penetration(capsule, position, filter);
        if (!push) break;
        position += *push + push->Normalized() * (shape.skinWidth * 0.5f);
    }
    return position;
}

std::optional<CharacterMotor::Blocked> CharacterMotor::Block(Vector3 from, Vector3 direction, float distance) const {
    // Looks a skin further than the motion, so that ending just short of a surface still
    // keeps the gap.
    const auto hit = scene.Sweep(capsule, from, direction * (distance + shape.skinWidth), filter);
    if (!hit) return std::nullopt;
    // Stop where the gap along the surface normal is the skin width; a glancing hit needs
    // more of a back-off along the motion than a head-on one, within reason.
    const float facing = std::max(-Vector3::Dot(direction, hit->normal), 0.2f);
    const float travel = hit->distance - shape.skinWidth / facing;
    if (travel >= distance) return std::nullopt;
    return Blocked{*hit, std::max(travel, 0.0f)};
}

bool CharacterMotor::Walkable(Vector3 normal) const { return normal.y >= walkableCosine; }

bool CharacterMotor::WalkableLanding(const RaycastHit& hit, Vector3 centre) const {
    if (Walkable(hit.normal)) return true;
    if (hit.normal.y <= 0) return false;
    // Resting on an edge (a stair nosing) gives the edge's rounded normal; what matters is
    // the faces beside it.
    return WalkableBeside(hit, centre, ProbeOffset) || WalkableBeside(hit, centre, -ProbeOffset);
}

bool CharacterMotor::RampUnder(const RaycastHit& hit, Vector3 centre) const {
    // Met sideways, a ramp continues under the capsule just behind the contact, while the
    // nosing of a step too tall to step onto has only the riser below it.
    return WalkableBeside(hit, centre, -ProbeOffset);
}

bool CharacterMotor::WalkableBeside(const RaycastHit& hit, Vector3 centre, float offset) const {
    Vector3 outward{hit.point.x - centre.x, 0.0f, hit.point.z - centre.z};
    if (outward.SqrMagnitude() < 1e-10f) return Walkable(hit.normal);
    outward = outward.Normalized();
    const Vector3 origin = hit.point + outward * offset + Vector3::Up() * ProbeHeight;
    const auto below = scene.Raycast(origin, Vector3::Down(), 2.0f * ProbeHeight, filter);
    return below && Walkable(below->normal);
}

void CharacterMotor::Touch(const RaycastHit& hit, Pass& pass) {
    if (hit.normal.y > SideNormal) {
        pass.flags |= CollisionFlags::Below;
    } else if (hit.normal.y < -SideNormal) {
        pass.flags |= CollisionFlags::Above;
    } else {
        pass.flags |= CollisionFlags::Sides;
    }
}

} // namespace ng::bullet
