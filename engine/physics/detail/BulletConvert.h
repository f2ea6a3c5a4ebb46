/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's by copying
 * components, with no change of axes, handedness or units.
 */
#pragma once
// Engine-private: the one place our math meets Bullet's. Only physics .cpp files include it.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
// Position comes first here, but btTransform's constructor takes the rotation first.
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vector3 PositionOf(const btTransform& t) { return FromBt(t.getOrigin()); }
// Bullet keeps rotation as a 3x3 matrix, so the quaternion is extracted from it and normalized
// against rounding drift.
inline Quaternion RotationOf(const btTransform& t) { return FromBt(t.getRotation()).normalized(); }

}  // namespace engine::detail
