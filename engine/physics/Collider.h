#pragma once
// The shape of an object for ray casts, triggers, rigid bodies and character controllers.
// A collider is part of the physics world while it is enabled on an active object; it
// leaves the world the moment it is disabled, deactivated or destroyed. It sits at its
// object's world pose, scaled by the object's scale, offset by `center`; moving the
// transform is enough to move it (doors, drawers). Its layer is the object's layer.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderKind.h"

#include <memory>

namespace ng {

class Rigidbody;

namespace bullet {
class ColliderBody;
struct BackendAccess;
} // namespace bullet

class Collider : public Component {
public:
    ~Collider() override;

    ColliderKind kind() const { return shapeKind; }

    // Reports overlaps through OnTriggerEnter / OnTriggerExit instead of blocking.
    bool isTrigger = false;
    // Offset of the shape from the object's origin, in the object's local space.
    Vector3 center;

    // World-space box around the shape at its transform's current pose.
    ng::Bounds Bounds() const;
    // The rigid body simulating this collider, if any.
    Rigidbody* attachedRigidbody() const { return rigidbody; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(ColliderKind kind);

private:
    friend struct bullet::BackendAccess;

    std::unique_ptr<bullet::ColliderBody> body;
    Rigidbody* rigidbody = nullptr;
    ColliderKind shapeKind;
};

} // namespace ng
