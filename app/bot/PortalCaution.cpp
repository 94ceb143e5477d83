#include "bot/PortalCaution.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace ng {

namespace {

constexpr double TravelSeconds = 7.0;  // into one portal and out of another, with a margin
constexpr float OnTheDoorstep = 0.9f;  // of the way from the entry to the mouth: the ghost is at the portal
constexpr float WalkedOn = 2.5f;       // metres from every mouth: the ghost walks the house again
constexpr float GhostSight = 18.0f;    // metres the ghost sees along an open line
constexpr float GhostEyes = 1.7f;      // metres above its feet

float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

void PortalCaution::Begin(Scene& scene) {
    portals.clear();
    std::vector<GameObject*> found;
    scene.FindGameObjectsWithTag("portal", found);
    for (GameObject* portal : found) {
        Vector3 entry = portal->transform().Position();
        for (const GameObject* child : portal->Children()) {
            if (child->name() == "EntryPoint") entry = child->transform().Position();
        }
        portals.push_back({Handle<GameObject>(portal), portal->transform().Position(), entry});
    }
}

void PortalCaution::Notice(std::optional<Vector3> monster, double now) {
    if (!monster || portals.empty()) return;
    bool atPortal = false, awayFromAll = true;
    for (const Portal& portal : portals) {
        if (!portal.Shown() || std::fabs(monster->y - portal.mouth.y) > 1.5f) continue;
        const float fromMouth = Flat(*monster, portal.mouth);
        atPortal = atPortal || fromMouth < OnTheDoorstep * std::max(Flat(portal.entry, portal.mouth), 0.5f);
        awayFromAll = awayFromAll && fromMouth > WalkedOn;
    }
    if (atPortal) {
        if (waryUntil < now) waryUntil = now + TravelSeconds;
    } else if (awayFromAll) {
        waryUntil = -1;
    }
}

std::optional<Vector3> PortalCaution::PortalToShun(Vector3 eye, PhysicsWorld& physics, double now) const {
    if (now > waryUntil) return std::nullopt;
    const uint32_t walls = Layers::Mask({"Default"});
    std::optional<Vector3> nearest;
    float nearestDistance = GhostSight;
    for (const Portal& portal : portals) {
        if (!portal.Shown()) continue;
        const Vector3 from = portal.entry + Vector3{0, GhostEyes, 0};
        const Vector3 to = eye - from;
        const float distance = to.Magnitude();
        if (distance >= nearestDistance || distance < 1e-3f) continue;
        if (physics.Raycast(from, to / distance, distance, walls, QueryTriggers::Ignore)) continue;
        nearestDistance = distance;
        nearest = portal.entry;
    }
    return nearest;
}

} // namespace ng
