#pragma once
// Notices whether an object's world pose may have changed, without computing it: it keeps
// the raw local position, rotation and scale of the object and of each ancestor as last
// seen, and compares their bytes. Every query runs this for every collider, so a resting
// level costs a few compares per collider rather than a walk of quaternion products.

#include "engine/core/Math.h"

namespace ng {
class GameObject;
}

namespace ng::bullet {

class PoseWatch {
public:
    // True when the object, its parent chain and every local value in it are as remembered.
    bool Unchanged(const GameObject& object) const;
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

    Link links[MaxDepth];
    int count = 0; // 0: nothing remembered
};

} // namespace ng::bullet
