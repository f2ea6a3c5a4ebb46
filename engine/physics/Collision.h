#pragma once
// What a behaviour is told about a contact in OnCollisionEnter/Stay/Exit. Everything is seen from the
// receiver's side: `collider` is the other collider, normals point out of it toward the receiver.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;                      ///< world position of the contact, metres
    Vector3 normal;                     ///< unit normal pointing from the other collider toward this one
    Collider* thisCollider = nullptr;   ///< the receiver's collider in this contact
    Collider* otherCollider = nullptr;  ///< the other collider
    float separation = 0.0f;            ///< distance between the surfaces; negative when they overlap, metres
};

struct Collision {
    Collider* collider = nullptr;        ///< the other collider
    Rigidbody* rigidbody = nullptr;      ///< the other collider's body; null when it is static
    GameObject* gameObject = nullptr;    ///< the other's body object (its collider's object if static)
    Transform* transform = nullptr;      ///< that object's transform
    std::vector<ContactPoint> contacts;  ///< empty in OnCollisionExit
    Vector3 relativeVelocity;            ///< the other's velocity minus the receiver's, before the step, m/s
    Vector3 impulse;                     ///< impulse the solver applied to the receiver in this step, N·s

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
