#include "engine/physics/bullet/PoseWatch.h"

#include "engine/core/GameObject.h"

#include <cstring>

namespace ng::bullet {

namespace {

// Bytes, not floats: any write that changed a value counts, and it is cheaper.
template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

bool PoseWatch::Unchanged(const GameObject& object) const {
    const GameObject* at = &object;
    for (int i = 0; i < count; ++i) {
        const Link& link = links[i];
        if (at != link.object) return false;
        const Transform& t = at->transform();
        if (!SameBytes(t.localPosition, link.position) || !SameBytes(t.localRotation, link.rotation) ||
            !SameBytes(t.localScale, link.scale)) {
            return false;
        }
        at = at->Parent();
    }
    return count > 0 && at == nullptr;
}

void PoseWatch::Remember(const GameObject& object) {
    count = 0;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (count == MaxDepth) {
            count = 0; // too deep to watch: always re-read
            return;
        }
        const Transform& t = at->transform();
        links[count++] = {at, t.localPosition, t.localRotation, t.localScale};
    }
}

} // namespace ng::bullet
