/*
 * Registers the swing axis, the twist and swing limits and the projection flag by name as
 * additions to Joint, and has the constructor pass the base class the kind that marks this joint
 * as a character joint.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

namespace {
const Registrar registration([] {
    Class<CharacterJoint, Joint>("CharacterJoint")
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit)
        .Field("enableProjection", &CharacterJoint::enableProjection);
});
}  // namespace

CharacterJoint::CharacterJoint() : Joint(detail::JointKind::Character) {}

}  // namespace engine
