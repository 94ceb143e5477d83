/*
 * Folds the local transforms from an object up to its root into one world pose.
 */
#include "engine/physics/bullet/Pose.h"

#include "engine/core/Transform.h"

namespace ng::bullet {

Pose WorldPose(const Transform& transform) {
    Pose pose{transform.localPosition, transform.localRotation, transform.localScale};
    for (const Transform* parent = transform.Parent(); parent; parent = parent->Parent()) {
        // Scale, rotate, then translate: x 1 under an unrotated parent scaled by 2 at x 10 gives
        // 12.
        pose.position = parent->localRotation * Vector3::Scale(parent->localScale, pose.position) + parent->localPosition;
        pose.rotation = parent->localRotation * pose.rotation;
        pose.scale = Vector3::Scale(parent->localScale, pose.scale);
    }
    return pose;
}

} // namespace ng::bullet
