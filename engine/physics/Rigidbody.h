#pragma once
// A simulated body. Gravity pulls it, forces and contacts move it, and after each step its pose is
// written to its transform. Kinematic bodies follow their transform (or MovePosition) and push
// dynamic bodies without being pushed. Colliders on this object and below form its shape.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
struct RigidbodyImpl;
struct PhysicsAccess;
}  // namespace detail

enum class ForceMode {
    Force,           ///< N, over the next step, scaled by mass
    Acceleration,    ///< m/s², over the next step, ignores mass
    Impulse,         ///< N·s, at once, scaled by mass
    VelocityChange,  ///< m/s, at once, ignores mass
};

/// Axes a body may not move along or turn about (world axes); combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // ---- data read at each step ----
    float mass = 1.0f;          ///< kg, at least 1e-7
    float drag = 0.0f;          ///< 1/s: each step velocity *= 1 / (1 + drag * dt)
    float angularDrag = 0.05f;  ///< 1/s, likewise for the angular velocity
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    bool detectCollisions = true;  ///< false: touches nothing and is found by no query
    RigidbodyInterpolation interpolation =
        RigidbodyInterpolation::None;  ///< accepted; poses are the last step's
    CollisionDetectionMode collisionDetectionMode =
        CollisionDetectionMode::Discrete;  ///< continuous: swept for fast bodies
    float maxAngularVelocity = 7.0f;       ///< rad/s
    float sleepThreshold = 0.005f;  ///< kinetic energy per kg (J/kg) under which it may sleep; 0 never sleeps

    // ---- state ----
    bool isKinematic() const { return isKinematic_; }
    /// Switches at run time both ways; the body keeps its pose (and its joints).
    void SetIsKinematic(bool on);

    /// World velocity of the centre of mass, m/s. A write is seen by the next step.
    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    /// World angular velocity, rad/s.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);

    /// The body's pose (its transform's origin). Setting teleports body and transform at once.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);

    /// Centre of mass in the body's local frame (metres, rotation applied, scale not). By default the
    /// volume-weighted centre of its colliders; setting it fixes it until ResetCenterOfMass.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // ---- forces (ignored by kinematic bodies; wake a sleeping one) ----
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// `force` in the body's local axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// N·m (or rad/s², N·m·s, rad/s by mode), world axes.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point: it also turns the body.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// A push away from `explosionPosition` falling off linearly to 0 at `explosionRadius` (0: no falloff),
    /// measured to the body's nearest collider point; `upwardsModifier` lowers the centre for the direction.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    /// Kinematic: moves there during the next step (pushing what is in the way); dynamic: teleports.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// World velocity of a world point moving with the body, m/s.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    /// Likewise for a point given in the body's local frame.
    Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // ---- engine hooks ----
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsAccess;
    bool isKinematic_ = false;
    std::unique_ptr<detail::RigidbodyImpl> impl_;
};

}  // namespace engine
