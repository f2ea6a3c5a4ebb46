/*
 * Applies hand and foot targets to an animator, with Pin running SetWeight and SetTarget for each
 * limb.
 */
#include "game/core/helpers/LimbIK.h"

#include "engine/animation/Animator.h"

namespace game::LimbIK {

void SetWeight(Animator& animator, AvatarIKGoal goal, float weight) {
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
}

void SetTarget(Animator& animator, AvatarIKGoal goal, const Transform& target) {
    animator.SetIKPosition(goal, target.position());
    animator.SetIKRotation(goal, target.rotation());
}

void Pin(Animator& animator, std::span<const Limb> limbs) {
    for (const Limb& limb : limbs) {
        // Skipping leaves the goal's weights as they are; they are not reset to 0 here.
        if (!limb.target) continue;
        SetWeight(animator, limb.goal, limb.weight);
        SetTarget(animator, limb.goal, *limb.target);
    }
}

}  // namespace game::LimbIK
