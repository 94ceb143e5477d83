#include "engine/physics/bullet/ColliderBody.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/bullet/BulletMath.h"

#include <algorithm>
#include <cmath>

namespace ng::bullet {

namespace {

constexpr float MinimumSize = 1e-3f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Bullet capsules take the length between the cap centres, not the full height.
std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height) {
    radius = std::max(radius, MinimumSize);
    return std::make_unique<btCapsuleShape>(radius, std::max(height - 2.0f * radius, 0.0f));
}

} // namespace

ColliderBody::~ColliderBody() = default;

ShapeKey ColliderBody::KeyOf(const Collider& collider, Vector3 scale) {
    return {collider.kind(), Abs(DimensionsOf(collider)), Abs(scale)};
}

bool ColliderBody::EnsureShape(const ShapeKey& wanted) {
    if (shape && wanted == key) return true;
    const Vector3 s = wanted.scale;
    const Vector3 d = wanted.dimensions;
    switch (wanted.kind) {
    case ColliderKind::Box: {
        const Vector3 half = Vector3::Scale(d, s) * 0.5f;
        shape = std::make_unique<btBoxShape>(
            btVector3(std::max(half.x, MinimumSize), std::max(half.y, MinimumSize), std::max(half.z, MinimumSize)));
        break;
    }
    case ColliderKind::Sphere:
        shape = std::make_unique<btSphereShape>(std::max(d.x * std::max({s.x, s.y, s.z}), MinimumSize));
        break;
    case ColliderKind::Capsule:
    case ColliderKind::Controller: shape = MakeCapsule(d.x * std::max(s.x, s.z), d.y * s.y); break;
    case ColliderKind::Mesh: {
        auto& mesh = static_cast<MeshCollider&>(owner);
        if (mesh.TriangleCount() == 0) return false;
        if (!shape) {
            // Bullet indexes our arrays in place; the collider keeps them alive and fixed.
            static_assert(sizeof(Vector3) == 3 * sizeof(float), "vertices are read as packed floats");
            btIndexedMesh part;
            part.m_numTriangles = mesh.TriangleCount();
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.Indices().data());
            part.m_triangleIndexStride = 3 * sizeof(uint32_t);
            part.m_numVertices = static_cast<int>(mesh.Vertices().size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.Vertices().data());
            part.m_vertexStride = sizeof(Vector3);
            meshTriangles = std::make_unique<btTriangleIndexVertexArray>();
            meshTriangles->addIndexedMesh(part, PHY_INTEGER);
            // The tree is built once here at unit scale, or by the rescale just below.
            shape = std::make_unique<btBvhTriangleMeshShape>(meshTriangles.get(), true, s == Vector3::One());
        }
        // Rebuilds the tree only when the scale really differs from the current one.
        shape->setLocalScaling(ToBullet(s));
        break;
    }
    }
    key = wanted;
    return true;
}

Vector3 ColliderBody::ShapeOffset(const Pose& objectPose) const {
    return objectPose.rotation * Vector3::Scale(owner.center, objectPose.scale);
}

btTransform ColliderBody::ShapeTransform(const Pose& objectPose) const {
    const Vector3 origin = objectPose.position + ShapeOffset(objectPose);
    // The controller's capsule stays upright whatever the object's rotation.
    const Quaternion rotation = owner.kind() == ColliderKind::Controller ? Quaternion::Identity() : objectPose.rotation;
    return ToBullet(origin, rotation);
}

} // namespace ng::bullet
