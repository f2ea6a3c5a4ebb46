/*
 * Registers a gun's hand targets with the CharacterIK above it each time the gun is enabled. Each
 * registration overwrites the one before, so the gun enabled last is used.
 */
#include "game/combat/guns/FPSHandReferences.h"

#include "engine/core/Reflect.h"
#include "game/combat/guns/CharacterIK.h"

namespace game {

void FPSHandReferences::OnEnable() {
    // A found owner is kept, so later activations skip the search; a reference set in data takes
    // precedence over the hierarchy.
    if (!characterIK) characterIK = GetComponentInParent<CharacterIK>();
    if (characterIK) characterIK->fPSHandReferences = this;
}

static Registrar reg([] {
    using F = FPSHandReferences;
    Class<F, Behaviour>("FPSHandReferences")
        .Field("characterIK", &F::characterIK)
        .Field("lefthandPos", &F::lefthandPos)
        .Field("lefthandHintPos", &F::lefthandHintPos)
        .Field("rightHandPos", &F::rightHandPos)
        .Field("rightHandHintPos", &F::rightHandHintPos)
        .Field("positionWeightRightHand", &F::positionWeightRightHand)
        .Field("positionWeightRightHandHint", &F::positionWeightRightHandHint)
        .Field("rotationWeightLeftHand", &F::rotationWeightLeftHand)
        .Field("rotationWeightLeftHandHint", &F::rotationWeightLeftHandHint);
});

}  // namespace game
