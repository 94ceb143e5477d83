#pragma once
// Puts the collider of its own object under simulation: gravity, forces, collisions with
// everything solid, and the resulting pose written back to the transform after each
// physics step. A kinematic body is not simulated; it follows its transform (or
// MovePosition / MoveRotation) and pushes the dynamic bodies it sweeps into.
//
// The fields are read at every step, so changing them at any time takes effect at the
// next one; `velocity` and `angularVelocity` are written back after each step.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"

#include <optional>

namespace ng {

class Collider;

namespace bullet {
struct BackendAccess;
} // namespace bullet

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass = 1.0f;         // kilograms
    float drag = 0.0f;         // linear slow-down per second (0: none)
    float angularDrag = 0.05f; // angular slow-down per second
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    Vector3 velocity;          // metres per second
    Vector3 angularVelocity;   // radians per second, world axes

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Where the body should be after the next step; a kinematic body travels there
    // (pushing what is in the way), a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // The collider this body simulates (the first suitable one on its object).
    Collider* attachedCollider() const { return collider; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend struct bullet::BackendAccess;

    struct Pending {
        Vector3 force;        // newtons for the next step
        Vector3 acceleration; // for the next step, independent of mass
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
    };

    Pending pending;
    Collider* collider = nullptr;
};

} // namespace ng
