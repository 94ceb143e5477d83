#pragma once
// Which colliders overlap which trigger volumes, and the enter and exit hooks that follow
// from changes. A level has a hundred or so triggers (pickups, room volumes, door
// sensors) and only a handful of things that move in a step, so each step looks only
// around what moved or changed since the previous one: a moved trigger asks the
// broadphase for everything near it, any other moved collider asks for the resting
// triggers near it, and the exact shapes are tested for those pairs alone. Pairs of two
// resting colliders keep their last answer; a resting level costs nothing.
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

    // This step's overlaps of one moved collider: with everything near it when it is a
    // trigger, else with the resting triggers near it (moved ones look for themselves).
    void Collect(BulletScene& scene, ColliderBody& moved);
    bool Moved(uint64_t serial) const;
    static uint64_t MaskBit(uint64_t serial) { return uint64_t{1} << (serial % 64); }
    Pair* Find(uint64_t low, uint64_t high);
    void SendEnter(const Event& event);
    static void SendExit(const Event& event);
    static Event MakeEvent(const Pair& pair);

    std::vector<Pair> pairs;            // current, sorted
    std::vector<Pair> found;            // this step's overlaps of what moved, reused
    std::vector<Pair> next;             // this step's, reused
    std::vector<uint64_t> movedSerials; // what moved this step, sorted, reused
    uint64_t movedMask = 0;             // MaskBit of each of them
    std::vector<ColliderBody*> near;    // broadphase answers, reused
    std::vector<Event> exits;           // reused
    std::vector<Event> enters;          // reused
};

} // namespace ng::bullet
