#pragma once
// A walker moved by code rather than by forces: Move slides an upright capsule through the static and
// dynamic colliders of the world, climbs steps up to `stepOffset`, and tells whether the last move ended
// standing on something (`isGrounded`). It has no body of its own and pushes nothing; colliders on its own
// object and below it are never in its way.
//   controller->Move(transform()->forward() * speed * Time::deltaTime());
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

class CharacterController : public Behaviour {
public:
    /// What the last Move touched.
    enum CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

    Vector3 center{0.0f, 1.0f, 0.0f};  ///< capsule centre, local, metres
    float radius = 0.5f;               ///< metres
    float height = 2.0f;               ///< total, metres (at least 2 × radius)
    float stepOffset = 0.3f;           ///< highest step climbed, metres
    float slopeLimit = 45.0f;          ///< steepest ground stood on, degrees
    float skinWidth = 0.02f;           ///< gap kept to what it touches, metres
    int layerMask = ~(1 << 2);         ///< what blocks it (not "Ignore Raycast")

    /// Moves by `motion` (world, metres) as far as the world allows, sliding along what blocks it.
    CollisionFlags Move(Vector3 motion);
    /// Move by `speed` (m/s) for one frame, plus gravity on a walker off the ground.
    bool SimpleMove(Vector3 speed);
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    /// World displacement of the last Move divided by the frame's time.
    Vector3 velocity() const { return velocity_; }

private:
    // Distance free along `dir` (unit) up to `distance`; the normal of what stops it.
    float Sweep(Vector3 from, Vector3 dir, float distance, Vector3& normal) const;
    Vector3 Slide(Vector3 from, Vector3 motion, int& flags, bool vertical);
    bool grounded_ = false;
    CollisionFlags flags_ = None;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;
};

}  // namespace engine
