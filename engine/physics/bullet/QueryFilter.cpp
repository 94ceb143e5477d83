/*
 * Decides whether a query may touch a collider, testing its own fields before walking up its
 * parents.
 */
#include "engine/physics/bullet/QueryFilter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

namespace ng::bullet {

bool QueryFilter::Accepts(const Collider& collider) const {
    if (&collider == ignore) return false;
    // A controller flagged as a trigger still passes here.
    if (collider.isTrigger && !includeTriggers && collider.kind() != ColliderKind::Controller) return false;
    const GameObject& object = collider.gameObject();
    const int layer = object.layer();
    // The range test must come first: shifting a 32-bit mask by a negative count or by 32 is
    // undefined.
    if (layer < 0 || layer > 31 || ((layerMask >> layer) & 1u) == 0) return false;
    if (ignoreHierarchy) {
        for (const GameObject* at = &object; at; at = at->Parent()) {
            if (at == ignoreHierarchy) return false;
        }
    }
    return true;
}

bool QueryFilter::Accepts(const btCollisionObject* object) const {
    // An object without a collider behind its user pointer is rejected.
    const auto* collider = object ? static_cast<const Collider*>(object->getUserPointer()) : nullptr;
    return collider && Accepts(*collider);
}

} // namespace ng::bullet
