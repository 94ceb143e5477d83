/*
 * Stores only local placement and computes world placement on request through the owner's parent.
 * World setters and LookAt write back into the local fields, so those fields are the single source
 * of truth.
 */
#pragma once
// Where a game object is: local position, rotation and scale relative to its parent, and
// the world values derived from the parent chain.

#include "engine/core/Math.h"

namespace ng {

class GameObject;

// Chooses whether a turn or an offset follows the world's axes or the object's own.
enum class Space { World, Self };

class Transform {
public:
    // The reference is bound for life, so the owner must outlive its transform.
    explicit Transform(GameObject& owner) : gameObject(owner) {}

    GameObject& Owner() const { return gameObject; }
    Transform* Parent() const;

    Vector3 localPosition;
    // Keep this at unit length when writing it directly; the inverse conversions use the
    // conjugate.
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    // Removes the parent's rotation through SetRotation, while SetLocalEulerAngles stores the
    // angles relative to the parent.
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Translate(Vector3 offset, Space relativeTo = Space::Self);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Applies rotation alone, without scale or position, so the length is kept.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }

private:
    GameObject& gameObject;
};

} // namespace ng
