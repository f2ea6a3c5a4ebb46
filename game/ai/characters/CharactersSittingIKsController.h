#pragma once
// Pins a seated character's hands and feet to reference points placed with the seat (the steering wheel,
// the pedals), through the animator's inverse kinematics. Each target is optional: a missing one leaves
// its limb to the animation.
#include "engine/animation/HumanBodyBones.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class TwoWheelerHandReferences;

class CharactersSittingIKsController : public Behaviour {
public:
    Ref<Transform> referenceIKPositionsContainer;  ///< the parent of the reference points
    Ref<Transform> rightHandPos, leftHandPos, rightFootPos, leftFootPos;
    float positionWeightRightHand = 1.0f;  ///< position and rotation weights
    float positionWeightLeftHand = 1.0f;
    float positionWeightRightFoot = 1.0f;
    float positionWeightLeftFoot = 1.0f;
    Ref<Animator> animator;  ///< looked up on the same object when not set

    /// Fills each missing target with the first transform under the container (inactive ones included)
    /// whose name contains "RightHand", "LeftHand", "RightFoot" or "LeftFoot", and the animator.
    void FindAllMissingReferences();
    /// Takes the reference points under `container` (the seat the character now sits on): the targets
    /// are found afresh there.
    void UseReferences(Transform* container);
    /// Takes the vehicle's own hand and foot targets (the wheel, the pedals) as this character's targets;
    /// the weights stay this component's.
    void HoldTargets(const TwoWheelerHandReferences& vehicle);
    /// Lets every held limb go back to the animation: its goal weights to 0 and the targets cleared.
    void LetGo();
    /// Both the position and the rotation weight of the goal.
    void SetIKWeight(AvatarIKGoal goal, float value);
    /// The goal's position and rotation to the target's world position and rotation.
    void SetIKTransform(AvatarIKGoal goal, const Transform* target);

    void Awake() override;
    void OnAnimatorIK(int layer) override;
};

}  // namespace game
