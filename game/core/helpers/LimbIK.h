#pragma once
// Pinning a character's hands and feet to targets through the animator's inverse kinematics: the riders,
// the seated drivers and the gun hands set each goal's position and rotation together, at one weight.
#include <array>
#include <span>

#include "engine/animation/HumanBodyBones.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game::LimbIK {

/// Both the position and the rotation weight of the goal.
void SetWeight(Animator& animator, AvatarIKGoal goal, float weight);
/// The goal's position and rotation to the target's world position and rotation.
void SetTarget(Animator& animator, AvatarIKGoal goal, const Transform& target);

struct Limb {
    AvatarIKGoal goal;
    const Transform* target;  ///< null: the limb is left to the animation
    float weight;
};
/// Each limb that has a target, in order: its weight, then its target's pose.
void Pin(Animator& animator, std::span<const Limb> limbs);

/// Left hand, right hand, left foot, right foot of anything that holds them as `leftHandPos` ...
/// `rightFootPos` with `positionWeightLeftHand` ... `positionWeightRightFoot` (gadgets, seats, bikes).
template <class Holder>
std::array<Limb, 4> LimbsOf(const Holder& h) {
    return {{{AvatarIKGoal::LeftHand, h.leftHandPos.get(), h.positionWeightLeftHand},
             {AvatarIKGoal::RightHand, h.rightHandPos.get(), h.positionWeightRightHand},
             {AvatarIKGoal::LeftFoot, h.leftFootPos.get(), h.positionWeightLeftFoot},
             {AvatarIKGoal::RightFoot, h.rightFootPos.get(), h.positionWeightRightFoot}}};
}

}  // namespace game::LimbIK
