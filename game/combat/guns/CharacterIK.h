#pragma once
// Puts the character's hands on the gun shown: in every IK pass of the character's animator the hand goals
// take the positions, rotations and weights of the registered FPSHandReferences. The engine's IK has no
// elbow hints, so the hint targets and weights are kept but not applied.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class FPSHandReferences;

class CharacterIK : public Behaviour {
public:
    Ref<FPSHandReferences> fPSHandReferences;  ///< hand targets of the gun shown (registered by the gun)
    Ref<Animator> animator;                    ///< own animator, taken at start

    void Start() override;
    void OnAnimatorIK(int layer) override;
};

}  // namespace game
