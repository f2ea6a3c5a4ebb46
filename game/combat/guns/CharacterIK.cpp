#include "game/combat/guns/CharacterIK.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Reflect.h"
#include "game/combat/guns/FPSHandReferences.h"

namespace game {

void CharacterIK::Start() {
    if (!animator) animator = GetComponent<Animator>();
}

void CharacterIK::OnAnimatorIK(int) {
    FPSHandReferences* hands = fPSHandReferences.get();
    if (!hands || !hands->gameObject()->activeInHierarchy() || !animator) return;
    if (hands->lefthandPos) {
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, hands->rotationWeightLeftHand);
        animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, hands->rotationWeightLeftHand);
        animator->SetIKPosition(AvatarIKGoal::LeftHand, hands->lefthandPos->position());
        animator->SetIKRotation(AvatarIKGoal::LeftHand, hands->lefthandPos->rotation());
    }
    if (hands->rightHandPos) {
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, hands->positionWeightRightHand);
        animator->SetIKRotationWeight(AvatarIKGoal::RightHand, hands->positionWeightRightHand);
        animator->SetIKPosition(AvatarIKGoal::RightHand, hands->rightHandPos->position());
        animator->SetIKRotation(AvatarIKGoal::RightHand, hands->rightHandPos->rotation());
    }
}

static Registrar reg([] {
    Class<CharacterIK, Behaviour>("CharacterIK")
        .Field("fPSHandReferences", &CharacterIK::fPSHandReferences)
        .Field("animator", &CharacterIK::animator);
});

}  // namespace game
