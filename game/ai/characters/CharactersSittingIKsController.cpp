/*
 * Supplies the animator with hand and foot targets for a seated character. The targets come from
 * data, from a name search under a container, or straight from a vehicle, and the latest source
 * replaces the one before. On each IK callback OnAnimatorIK hands the current targets and weights
 * to LimbIK, and LetGo ends the hold.
 */
#include "game/ai/characters/CharactersSittingIKsController.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/core/helpers/LimbIK.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/vehicles/TwoWheelerHandReferences.h"

namespace game {

void CharactersSittingIKsController::FindAllMissingReferences() {
    if (Transform* container = referenceIKPositionsContainer.get()) {
        // Targets that are already set are left alone, so references placed by hand win over the
        // name search.
        const auto fill = [container](Ref<Transform>& target, std::string_view part) {
            if (!target)
                target = TransformExtensions::GetChildComponentWithNameContains<Transform>(container, part);
        };
        fill(rightHandPos, "RightHand");
        fill(leftHandPos, "LeftHand");
        fill(rightFootPos, "RightFoot");
        fill(leftFootPos, "LeftFoot");
    }
    if (!animator) animator = GetComponent<Animator>();
}

void CharactersSittingIKsController::UseReferences(Transform* container) {
    referenceIKPositionsContainer = container;
    // The old targets must be cleared first, because the search fills only empty ones and the
    // limbs would otherwise stay on the previous seat. With a null container all four end up
    // empty.
    rightHandPos.reset();
    leftHandPos.reset();
    rightFootPos.reset();
    leftFootPos.reset();
    FindAllMissingReferences();
}

void CharactersSittingIKsController::HoldTargets(const TwoWheelerHandReferences& vehicle) {
    // All four are overwritten, so a target the vehicle lacks becomes empty here too instead of
    // keeping the earlier seat's point.
    rightHandPos = vehicle.rightHandPos;
    leftHandPos = vehicle.leftHandPos;
    rightFootPos = vehicle.rightFootPos;
    leftFootPos = vehicle.leftFootPos;
    if (!animator) animator = GetComponent<Animator>();
}

void CharactersSittingIKsController::LetGo() {
    // The goals keep their last weights in the animator until set again, so the held ones are set to 0.
    const std::pair<Ref<Transform>*, AvatarIKGoal> held[] = {{&leftHandPos, AvatarIKGoal::LeftHand},
                                                             {&rightHandPos, AvatarIKGoal::RightHand},
                                                             {&leftFootPos, AvatarIKGoal::LeftFoot},
                                                             {&rightFootPos, AvatarIKGoal::RightFoot}};
    // The weight is zeroed before the reset because a set target is what marks a limb as held.
    // Limbs without one keep their weight untouched, and a second call changes nothing.
    for (const auto& [target, goal] : held) {
        if (*target && animator) SetIKWeight(goal, 0.0f);
        target->reset();
    }
}

void CharactersSittingIKsController::SetIKWeight(AvatarIKGoal goal, float value) {
    if (Animator* a = animator.get()) LimbIK::SetWeight(*a, goal, value);
}

// With no animator or no target the goal keeps its previous position and rotation.
void CharactersSittingIKsController::SetIKTransform(AvatarIKGoal goal, const Transform* target) {
    Animator* a = animator.get();
    if (a && target) LimbIK::SetTarget(*a, goal, *target);
}

void CharactersSittingIKsController::Awake() {
    // Only the animator is looked up here. Targets left empty in data stay empty until
    // FindAllMissingReferences, UseReferences or HoldTargets is called.
    if (!animator) animator = GetComponent<Animator>();
}

void CharactersSittingIKsController::OnAnimatorIK(int /*layer*/) {
    Animator* a = animator.get();
    if (!a) return;
    LimbIK::Pin(*a, LimbIK::LimbsOf(*this));
}

static Registrar reg([] {
    using C = CharactersSittingIKsController;
    Class<C, Behaviour>("CharactersSittingIKsController")
        .Field("referenceIKPositionsContainer", &C::referenceIKPositionsContainer)
        .Field("rightHandPos", &C::rightHandPos)
        .Field("leftHandPos", &C::leftHandPos)
        .Field("rightFootPos", &C::rightFootPos)
        .Field("leftFootPos", &C::leftFootPos)
        .Field("positionWeightRightHand", &C::positionWeightRightHand)
        .Field("positionWeightLeftHand", &C::positionWeightLeftHand)
        .Field("positionWeightRightFoot", &C::positionWeightRightFoot)
        .Field("positionWeightLeftFoot", &C::positionWeightLeftFoot)
        .Field("animator", &C::animator)
        .Method("FindAllMissingReferences", &C::FindAllMissingReferences);
});

}  // namespace game
