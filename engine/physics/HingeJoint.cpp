/*
 * Registers the hinge's limit, motor and spring fields, and reads the current angle back from the
 * live Bullet constraint.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

namespace {
const Registrar registration([] {
    Class<HingeJoint, Joint>("HingeJoint")
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("limits", &HingeJoint::limits)
        .Field("useMotor", &HingeJoint::useMotor)
        .Field("motor", &HingeJoint::motor)
        .Field("useSpring", &HingeJoint::useSpring)
        .Field("spring", &HingeJoint::spring);
});
}  // namespace

HingeJoint::HingeJoint() : Joint(detail::JointKind::Hinge) {}

// The cast gives null when there is no constraint or it is not a hinge, so 0 can also mean "not
// built". Bullet reports radians.
float HingeJoint::angle() const {
    auto* h = dynamic_cast<btHingeConstraint*>(detail::PhysicsAccess::Impl(*this).constraint.get());
    return h ? h->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

}  // namespace engine
