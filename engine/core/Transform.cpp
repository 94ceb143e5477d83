/*
 * Derives world values by walking up the parent chain on each call. Nothing is cached, so a
 * parent's change shows at once and the cost grows with depth. Setters convert a world value into
 * the parent's space and store the local one.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace ng {

Transform* Transform::Parent() const {
    GameObject* parent = gameObject.Parent();
    return parent ? &parent->transform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = Parent();
    // Solves parent * local = world for local; normalizing keeps Inverse valid later.
    localRotation = parent ? (Quaternion::Inverse(parent->Rotation()) * world).Normalized() : world.Normalized();
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Multiplies per axis and ignores rotation, so it is approximate for a rotated child under a
    // non-uniform scale.
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - Position();
    // A target within about 0.001 units gives no usable direction, so the rotation stays.
    if (direction.SqrMagnitude() < Mathf::Epsilon) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // On the right the delta turns about the object's own axes; on the left, as below, about
        // the world's.
        localRotation = (localRotation * delta).Normalized();
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, rotate, then move: with scale 2, yaw 90 and position (5, 0, 0), the point (0, 0, 1)
    // becomes (0, 0, 2), (2, 0, 0), then (7, 0, 0).
    const Vector3 here = localRotation * Vector3::Scale(localScale, local) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(here) : here;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    // Ancestors are undone first, from the root down, the reverse of TransformPoint.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Quaternion::Inverse(localRotation) * (inParent - localPosition);
    // A flattened axis has no inverse; it maps to 0 instead of infinity.
    auto safe = [](float v) { return std::fabs(v) > Mathf::Epsilon ? 1.0f / v : 0.0f; };
    return {unrotated.x * safe(localScale.x), unrotated.y * safe(localScale.y), unrotated.z * safe(localScale.z)};
}

} // namespace ng
