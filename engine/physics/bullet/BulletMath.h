/*
 * Copies vectors, quaternions and poses between the two libraries component by component, with no
 * change of axes or units.
 */
#pragma once
// Conversions between the engine's math types and Bullet's.

#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

namespace ng::bullet {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Scale has no place here; btTransform takes the rotation first.
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

} // namespace ng::bullet
