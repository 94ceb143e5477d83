#pragma once
// Notices whether an object's world pose may have changed, without computing it: it keeps
// the raw local position, rotation and scale of the object and of each ancestor as last
// seen, and compares their bytes. Every query runs this for every collider, so a resting
// level costs a few compares per collider rather than a walk of quaternion products.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <cstring>

namespace ng::bullet {

// Bytes, not values: any write that changed a value counts (even 0 to -0), and the
// compare is a few integer operations with no branch.
template <typename T>
bool SameBytes(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(uint32_t) == 0, "compared as whole words");
    constexpr size_t Words = sizeof(T) / sizeof(uint32_t);
    uint32_t left[Words], right[Words];
    std::memcpy(left, &a, sizeof(T));
    std::memcpy(right, &b, sizeof(T));
    uint32_t difference = 0;
    for (size_t i = 0; i < Words; ++i) difference |= left[i] ^ right[i];
    return difference == 0;
}

class PoseWatch {
public:
    // True when the object last remembered, its parent chain and every local value in it
    // are as they were then. The object must still exist (a collider's own object does
    // while the collider is in a world).
    bool Unchanged() const;
    void Remember(const GameObject& object);
    void Forget() { count = 0; }

private:
    struct Link {
        const GameObject* object = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    static constexpr int MaxDepth = 6; // deeper hierarchies are simply always re-read

    int count = 0; // 0: nothing remembered; first, beside the first link
    Link links[MaxDepth];
};

// Inline: every sync asks this of every collider.
inline bool PoseWatch::Unchanged() const {
    if (count == 0) return false;
    const GameObject* at = links[0].object;
    for (int i = 0; i < count; ++i) {
        const Link& link = links[i];
        if (at != link.object) return false; // moved to another parent
        const Transform& t = at->transform();
        if (!(SameBytes(t.localPosition, link.position) & SameBytes(t.localRotation, link.rotation) &
              SameBytes(t.localScale, link.scale))) {
            return false;
        }
        at = at->Parent();
    }
    return at == nullptr; // and not given a parent since
}

} // namespace ng::bullet
