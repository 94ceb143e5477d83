/*
 * Records an object's parent chain from the object up to the root, the order in which Unchanged
 * walks it again.
 */
#include "engine/physics/bullet/PoseWatch.h"

#include "engine/core/GameObject.h"

namespace ng::bullet {

void PoseWatch::Remember(const GameObject& object) {
    count = 0;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        // Six links fit; a seventh object empties the watch.
        if (count == MaxDepth) {
            count = 0; // too deep to watch: always re-read
            return;
        }
        const Transform& t = at->transform();
        links[count++] = {at, t.localPosition, t.localRotation, t.localScale};
    }
}

} // namespace ng::bullet
