/*
 * Registers a joint without fields of its own; the kind passed to Joint sets it apart.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

namespace {
const Registrar registration([] { Class<FixedJoint, Joint>("FixedJoint"); });
}  // namespace

FixedJoint::FixedJoint() : Joint(detail::JointKind::Fixed) {}

}  // namespace engine
