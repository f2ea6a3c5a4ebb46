/*
 * Ties a joint's record in the physics module to the component's life: the constructor creates it,
 * enabling adds it, and disabling or destruction removes it. The reflection data for the records
 * that joints share is registered here too.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Reflect.h"
#include "engine/physics/JointTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

using detail::PhysicsModule;

namespace {
const Registrar registration([] {
    Struct<JointSpring>("JointSpring")
        .Field("spring", &JointSpring::spring)
        .Field("damper", &JointSpring::damper)
        .Field("targetPosition", &JointSpring::targetPosition);
    Struct<JointLimits>("JointLimits")
        .Field("min", &JointLimits::min)
        .Field("max", &JointLimits::max)
        .Field("bounciness", &JointLimits::bounciness);
    Struct<SoftJointLimit>("SoftJointLimit")
        .Field("limit", &SoftJointLimit::limit)
        .Field("bounciness", &SoftJointLimit::bounciness)
        .Field("contactDistance", &SoftJointLimit::contactDistance);
    Struct<JointMotor>("JointMotor")
        .Field("targetVelocity", &JointMotor::targetVelocity)
        .Field("force", &JointMotor::force)
        .Field("freeSpin", &JointMotor::freeSpin);
    Class<Joint, Component>("Joint")
        .Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("connectedAnchor", &Joint::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .Field("breakForce", &Joint::breakForce)
        .Field("breakTorque", &Joint::breakTorque)
        .Field("enableCollision", &Joint::enableCollision)
        .Field("enablePreprocessing", &Joint::enablePreprocessing);
});
}  // namespace

// The record points back to its joint and carries the kind, the one thing a derived class passes
// in.
Joint::Joint(detail::JointKind kind) : impl_(std::make_unique<detail::JointImpl>()) {
    impl_->owner = this;
    impl_->kind = kind;
}

// Removal has to come before impl_ is freed, since the module was given a reference to that
// record. A joint disabled earlier reaches RemoveJoint a second time here, so that call must
// accept a record already removed.
Joint::~Joint() {
    if (PhysicsModule* m = PhysicsModule::Get()) m->RemoveJoint(*impl_);
}

bool Joint::broken() const { return impl_->broken; }

// Without a module this does nothing, and the joint stays unadded until it is enabled again.
void Joint::OnEnable() {
    if (PhysicsModule* m = PhysicsModule::Get()) m->AddJoint(*impl_);
}

void Joint::OnDisable() {
    if (PhysicsModule* m = PhysicsModule::Get()) m->RemoveJoint(*impl_);
}

}  // namespace engine
