#pragma once
// On each gun model: where the character's hands and elbows go while the gun is shown. Becoming active
// registers it with the character's CharacterIK (found in the parents when not set).
#include "game/core/helpers/Prelude.h"

namespace game {

class CharacterIK;

class FPSHandReferences : public Behaviour {
public:
    Ref<CharacterIK> characterIK;
    Ref<Transform> lefthandPos, lefthandHintPos, rightHandPos, rightHandHintPos;
    float positionWeightRightHand = 1.0f;
    float positionWeightRightHandHint = 1.0f;
    float rotationWeightLeftHand = 1.0f;
    float rotationWeightLeftHandHint = 1.0f;

    void OnEnable() override;
};

}  // namespace game
