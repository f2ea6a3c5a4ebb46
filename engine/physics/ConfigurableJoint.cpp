/*
 * Makes the six motions and their limits known to reflection by name, and builds the Joint base
 * with the Configurable kind. Attaching and detaching are inherited: Joint hands its record to the
 * physics module when the component is enabled or disabled.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

namespace {
const Registrar registration([] {
    Enum<ConfigurableJointMotion>("ConfigurableJointMotion", {{"Locked", ConfigurableJointMotion::Locked},
                                                              {"Limited", ConfigurableJointMotion::Limited},
                                                              {"Free", ConfigurableJointMotion::Free}});
    // The strings are separate from the member names, so renaming a member keeps the registered
    // name, while changing a string changes it. Fields such as anchor and axis are registered with
    // Joint.
    Class<ConfigurableJoint, Joint>("ConfigurableJoint")
        .Field("secondaryAxis", &ConfigurableJoint::secondaryAxis)
        .Field("xMotion", &ConfigurableJoint::xMotion)
        .Field("yMotion", &ConfigurableJoint::yMotion)
        .Field("zMotion", &ConfigurableJoint::zMotion)
        .Field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .Field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .Field("angularZMotion", &ConfigurableJoint::angularZMotion)
        .Field("linearLimit", &ConfigurableJoint::linearLimit)
        .Field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit)
        .Field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit)
        .Field("angularYLimit", &ConfigurableJoint::angularYLimit)
        .Field("angularZLimit", &ConfigurableJoint::angularZLimit);
});
}  // namespace

ConfigurableJoint::ConfigurableJoint() : Joint(detail::JointKind::Configurable) {}

}  // namespace engine
