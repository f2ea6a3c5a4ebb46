/*
 * Hands the shown gun's hand targets to LimbIK on each IK pass. The targets are read afresh every
 * time, so a newly registered gun takes effect on the next pass.
 */
#include "game/combat/guns/CharacterIK.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Reflect.h"
#include "game/combat/guns/FPSHandReferences.h"
#include "game/core/helpers/LimbIK.h"

namespace game {

void CharacterIK::Start() {
    if (!animator) animator = GetComponent<Animator>();
}

void CharacterIK::OnAnimatorIK(int) {
    FPSHandReferences* hands = fPSHandReferences.get();
    // A hidden gun can still be registered, so its active state is tested too; once it is
    // inactive, this component stops pinning the hands.
    if (!hands || !hands->gameObject()->activeInHierarchy() || !animator) return;
    const LimbIK::Limb gunHands[] = {
        {AvatarIKGoal::LeftHand, hands->lefthandPos.get(), hands->rotationWeightLeftHand},
        {AvatarIKGoal::RightHand, hands->rightHandPos.get(), hands->positionWeightRightHand}};
    LimbIK::Pin(*animator, gunHands);
}

static Registrar reg([] {
    Class<CharacterIK, Behaviour>("CharacterIK")
        .Field("fPSHandReferences", &CharacterIK::fPSHandReferences)
        .Field("animator", &CharacterIK::animator);
});

}  // namespace game
