#pragma once
// Base of the joints that hold a body (on this object) to another body or to the world. Frames are
// taken when the joint is made: the rest pose is the pose both bodies have then. Joints stay in
// place while their bodies switch kinematic and back.
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

namespace detail {
enum class JointKind : int;
struct JointImpl;
struct PhysicsAccess;
}  // namespace detail

class Joint : public Component {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;              ///< null: held to the world
    Vector3 anchor;                            ///< local point on this body, metres (scaled)
    Vector3 axis = Vector3::right();           ///< local primary axis (hinge axis, twist axis)
    Vector3 connectedAnchor;                   ///< local point on the connected body (world point when none)
    bool autoConfigureConnectedAnchor = true;  ///< compute connectedAnchor so the joint starts satisfied
    float breakForce = std::numeric_limits<float>::infinity();   ///< N; above it the joint breaks
    float breakTorque = std::numeric_limits<float>::infinity();  ///< N·m; accepted, breakForce decides
    bool enableCollision = false;     ///< let the two bodies collide with each other
    bool enablePreprocessing = true;  ///< accepted

    /// True once the joint broke (it then sends "OnJointBreak" and destroys itself).
    bool broken() const;

    // ---- engine hooks ----
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Joint(detail::JointKind kind);

private:
    friend struct detail::PhysicsAccess;
    std::unique_ptr<detail::JointImpl> impl_;
};

}  // namespace engine
