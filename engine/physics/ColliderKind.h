#pragma once

namespace ng {

// The concrete shape behind a Collider, so the physics backend can build it without
// knowing more than the collider's own fields.
enum class ColliderKind { Box, Sphere, Capsule, Mesh, Controller };

} // namespace ng
