#pragma once
// The bot's wariness of the portals while a ghost travels between them. A player who
// hears or sees the ghost at a portal knows what comes next: it sinks in and steps out
// of another portal a few seconds later, or it is stepping out right now, and it looks
// round the moment it stands there. Until the ghost walks on he keeps out of sight of
// the portals. The portals are plain to see (they glow); the ghost is known only where
// the bot perceives it.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace ng {

class PhysicsWorld;
class Scene;

class PortalCaution {
public:
    // The portals the level shows (they switch themselves off for a monster that does not travel).
    void Begin(Scene& scene);
    // One glance or listen: where the bot perceives the monster, or nothing.
    void Notice(std::optional<Vector3> monster, double now);
    // While a travel may be under way: the entry point of the nearest portal from which
    // the bot's eye is in plain view, the place to get out of sight of.
    std::optional<Vector3> PortalToShun(Vector3 eye, PhysicsWorld& physics, double now) const;

private:
    struct Portal {
        Handle<GameObject> object; // switched off at the level's start unless the monster travels
        Vector3 mouth;             // where the ghost sinks in and comes out
        Vector3 entry;             // where it walks to and from
        bool Shown() const { return object && object->activeInHierarchy(); }
    };
    std::vector<Portal> portals;
    double waryUntil = -1; // game time until which a travel may still be under way
};

} // namespace ng
