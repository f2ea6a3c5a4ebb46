#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// What a ray or a swept shape hit. The pointers are valid until objects are destroyed (end of frame).
struct RaycastHit {
    Vector3 point;                   ///< world point of impact, metres
    Vector3 normal;                  ///< surface normal at the point, unit length
    float distance = 0.0f;           ///< from the query's origin along its direction, metres
    Collider* collider = nullptr;    ///< the collider hit
    Rigidbody* rigidbody = nullptr;  ///< its attached body; null for static colliders
    Transform* transform = nullptr;  ///< the body's transform when there is a body, else the collider's
    int triangleIndex = -1;          ///< triangle of a MeshCollider that was hit; -1 otherwise
};

}  // namespace engine
