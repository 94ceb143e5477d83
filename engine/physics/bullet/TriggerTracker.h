#pragma once
// Which colliders overlap which trigger volumes, and the enter and exit hooks that follow
// from changes. Triggers are few (door sensors, room volumes), so each step asks the
// broadphase for what is near each trigger and tests the exact shapes only for pairs where
// something moved since the previous step; the level geometry around a resting trigger
// costs nothing.
//
// Pairs are kept sorted by the colliders' registration order, so hooks run in the same
// order on every run. Each side of a pair remembers whether it was told about the enter,
// so an exit is never sent without its enter, even when a hook disables a collider in the
// middle of the dispatch.

#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

namespace ng {
class Collider;
}

namespace ng::bullet {

class BulletScene;
class ColliderBody;

class TriggerTracker {
public:
    // Finds this step's overlaps and sends the exits, then the enters.
    void Update(BulletScene& scene);
    // A collider leaves the world: ends every pair it was part of, sending the exits.
    void Remove(const ColliderBody& leaving, bool sendExits);
    // The world goes away: forget everything without sending hooks.
    void Clear();

private:
    struct Pair {
        uint64_t low = 0, high = 0;          // serials, low < high
        Collider* lowCollider = nullptr;
        Collider* highCollider = nullptr;
        bool lowEntered = false, highEntered = false;
        bool SameAs(const Pair& other) const { return low == other.low && high == other.high; }
        bool operator<(const Pair& other) const { return low != other.low ? low < other.low : high < other.high; }
    };
    struct Event {
        uint64_t low = 0, high = 0;
        Handle<Collider> lowCollider, highCollider;
        bool toLow = true, toHigh = true;
    };

    void Collect(BulletScene& scene, ColliderBody& trigger);
    Pair* Find(uint64_t low, uint64_t high);
    void SendEnter(const Event& event);
    static void SendExit(const Event& event);
    static Event MakeEvent(const Pair& pair);

    std::vector<Pair> pairs;   // current, sorted
    std::vector<Pair> next;    // this step's, reused
    std::vector<Event> exits;  // reused
    std::vector<Event> enters; // reused
    uint64_t checkedAt = 0;    // the scene's change counter after the previous update
};

} // namespace ng::bullet
